/*
 * Sorts code points by the Unicode general category that HarfBuzz's default functions report, so
 * no character tables are kept here.
 */
#include "engine/canvas/letter_kind.hpp"

#include <hb.h>

namespace wk {
namespace {

hb_unicode_general_category_t CategoryOf(char32_t code) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), code);
}

}  // namespace

bool IsLetterOrDigit(char32_t code) {
    switch (CategoryOf(code)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        // Only decimal digits count: a superscript two or a Roman numeral character gives false.
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER: return true;
        default: return false;
    }
}

// Marks are not letters above, so a rule that accepts decomposed typing has to ask both functions.
bool IsCombiningMark(char32_t code) {
    const auto category = CategoryOf(code);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK;
}

}  // namespace wk
