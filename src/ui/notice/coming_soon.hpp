// The one answer of every button whose feature is not in the game yet.
#pragma once

namespace wk {

void ShowComingSoon();

}  // namespace wk
