/*
 * Maps the device's language to a listed language and a chat region, loads the one, stores the
 * other and marks the step done before calling back.
 */
#include "foundation/text/culture_setting.hpp"

#include "chat/rooms/chat_data_manager.hpp"
#include "engine/platform/device.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

// The language is a position in LanguageManager::listLanguage, so 2 is German. Reordering that
// list would change what these numbers load.
struct Culture {
    int language;
    ChatRegion region;
};

Culture CultureOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return {0, ChatRegion::US};
        case SystemLanguage::German: return {2, ChatRegion::EU};
        case SystemLanguage::Russian: return {3, ChatRegion::EU};
        case SystemLanguage::Turkish: return {11, ChatRegion::EU};
        case SystemLanguage::Vietnamese: return {12, ChatRegion::ASIA};
        case SystemLanguage::Other: break;
    }
    // A language without a case reads English like the first case, but chats in EU.
    return {0, ChatRegion::EU};
}

}  // namespace

void CultureSetting::SetupChangeLanguage(const Action& onDone) {
    const Culture culture = CultureOf(Device::Language());
    SelectLanguage(culture.language);
    ChatDataManager::Instance->data.chatRegion = culture.region;
    TutorialDataManager::Instance->AddDoneTut(kChosenFlag);
    GAManager::IntroVideo();
    Call(onDone);
}

void CultureSetting::SelectLanguage(int order) {
    // A position outside the list throws from at() before anything is loaded.
    LanguageManager::Instance->LoadLanguage(LanguageManager::listLanguage.at(order));
}

}  // namespace wk
