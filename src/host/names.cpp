/*
 * Turns players' names into comparison keys and keeps a table that maps each name to its key and
 * the account holding it. NameKey does the folding, and both the writers and the look-alike
 * queries go through it, so the two sides agree as long as its rules stay the same.
 * RequireClaimable only checks a claim; IndexName is what records the holder. If the folding
 * changes, stored keys go stale until IndexStoredNames works them out again from the documents.
 */
#include "host/names.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <memory>
#include <nlohmann/json.hpp>

#include "host/message.hpp"

namespace wk::host {
namespace {

struct SpoofCloser {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// Opened on first use and then shared. If opening throws, the static stays uninitialised and the
// next call tries again.
const USpoofChecker* Checker() {
    static const std::unique_ptr<USpoofChecker, SpoofCloser> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, SpoofCloser> opened(uspoof_open(&status));
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
        return opened;
    }();
    return checker.get();
}

// Moves by whole code points, since one character may take two UTF-16 units. Text of nothing but
// spaces ends with begin equal to end and comes out empty.
icu::UnicodeString Trimmed(const icu::UnicodeString& text) {
    int32_t begin = 0;
    int32_t end = text.length();
    while (begin < end && u_isUWhiteSpace(text.char32At(begin))) begin = text.moveIndex32(begin, 1);
    while (end > begin && u_isUWhiteSpace(text.char32At(text.moveIndex32(end, -1)))) end = text.moveIndex32(end, -1);
    return {text, begin, end - begin};
}

}  // namespace

// The steps build on one another: "Bill" and " Bi11 " fold and trim to "bill" and "bi11", and the
// skeleton makes both "bill". A key is for comparing and not for showing, as the skeleton also
// turns "m" into "rn".
std::string NameKey(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    // Folding also drops what has no look of its own, such as zero-width spaces.
    const icu::UnicodeString folded = Trimmed(folding->normalize(text, status));
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(Checker(), 0, folded, skeleton, &status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    std::string key;
    return skeleton.toUTF8String(key);
}

// Deleting first means that a new holder replaces the old one, and that a holder which is no
// string, such as null, just leaves the name free.
void IndexName(Store& store, const std::string& name, const Json& holder) {
    store.Run("DELETE FROM names WHERE name = ?", {name});
    if (holder.is_string())
        store.Run("INSERT INTO names VALUES(?, ?, ?)", {name, NameKey(name), holder.get_ref<const std::string&>()});
}

void ForgetAllNames(Store& store) { store.Run("DELETE FROM names"); }

// Starting from an empty table drops rows whose documents are gone, and lets this be run again at
// will.
void IndexStoredNames(Store& store) {
    ForgetAllNames(store);
    for (const auto& row : store.Run("SELECT key, json FROM documents WHERE root = 'User names'"))
        IndexName(store, row[0], Json::parse(row[1]));
}

bool HoldsName(Store& store, const std::string& account, const std::string& name) {
    return store.Value("SELECT 1 FROM names WHERE name = ? AND account = ?", {name, account}).has_value();
}

bool HoldsNameLike(Store& store, const std::string& account, std::string_view name) {
    return store.Value("SELECT 1 FROM names WHERE key = ? AND account = ?", {NameKey(name), account}).has_value();
}

bool OtherHoldsNameLike(Store& store, const std::string& account, std::string_view name) {
    return store.Value("SELECT 1 FROM names WHERE key = ? AND account != ?", {NameKey(name), account}).has_value();
}

// A name already held passes before the other checks, so an account at its limit can claim its own
// name again. Look-alikes among the account's own names are no conflict either. With
// namesPerAccount at 2, an account holding one name may take another, and one holding two is
// refused.
void RequireClaimable(Store& store, const Limits& limits, const std::string& account, const std::string& name) {
    if (HoldsName(store, account, name)) return;
    const std::string key = NameKey(name);
    if (key.empty()) throw Refusal{Status::BadRequest, "not a name"};
    if (store.Value("SELECT 1 FROM names WHERE key = ? AND account != ?", {key, account}))
        throw Refusal{Status::Conflict, "a name that looks the same is taken"};
    if (std::stoul(store.Value("SELECT COUNT(*) FROM names WHERE account = ?", {account}).value_or("0")) >=
        limits.namesPerAccount)
        throw Refusal{Status::Forbidden, "this account holds all the names it may"};
}

}  // namespace wk::host
