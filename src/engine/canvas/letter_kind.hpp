// What kind of character a code point is, for rules about what players may type.
#pragma once

namespace wk {

// A letter or a decimal digit of any script.
bool IsLetterOrDigit(char32_t code);
// A combining mark, such as the tone marks that follow a Vietnamese vowel when it is typed in pieces.
bool IsCombiningMark(char32_t code);

}  // namespace wk
