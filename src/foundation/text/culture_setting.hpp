// The language and the chat region that a new player gets from their device.
#pragma once

#include "engine/core/component.hpp"

namespace wk {

class CultureSetting {
public:
    // Done once for each player record, as this step of the tutorial record.
    static constexpr char kChosenFlag[] = "Language_Region";

    static void SetupChangeLanguage(const Action& onDone);
    // By position in LanguageManager::listLanguage.
    static void SelectLanguage(int order);
};

}  // namespace wk
