#include "pilot/find_city.hpp"

#include <algorithm>
#include <span>

#include "foundation/scenes/load_scene_manager.hpp"
#include "pilot/sight.hpp"
#include "story/script/story_control.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk::pilot {
namespace {

constexpr double kPatienceSeconds = 400;  // the whole opening fits
constexpr double kStepSeconds = 1;
constexpr double kFollowSeconds = 0.4;
constexpr double kTapSeconds = 0.1;
constexpr std::array kTutorialAsks{"tutorialBtn", "nextLineBtn", "okRollBtn"};
// What else the back key does not get past: among them the ways out of a battle's result and of the hunt, and the
// offer that the city shows on its own.
constexpr std::array kWaysOn{"declineBtn",     "bgGetCard",     "guestLoginBtn",
                             "victoryExitBtn", "defeatExitBtn", "endExitBtn",
                             "startExitBtn",   "backPvPBtn",    "GiftPackBanner/giftPanel/banner/closeBtn"};
constexpr std::array kLeaving{"NormalSmallDialog/footer/buttons/mainBtn"};

bool TryTap(const Sight& sight, const Hands& hands, const char* name) {
    std::string whyNot;
    const auto point = sight.Aim({name}, whyNot);
    if (point) hands.Tap(*point);
    return point.has_value();
}

bool TapAny(const Hands& hands, std::span<const char* const> names) {
    const Sight sight;
    return std::ranges::any_of(names, [&](const char* name) { return TryTap(sight, hands, name); });
}

void StepOn(const Hands& hands) {
    if (TapAny(hands, kTutorialAsks) || TapAny(hands, kWaysOn)) return;
    // Away from the city the back key asks whether to leave, and the question's main button says yes.
    if (LoadSceneManager::CurrentScene() != SceneName::MainMenu && TapAny(hands, kLeaving)) return;
    hands.Back();
}

bool TrySettings(Session& session, const Hands& hands) {
    const Sight sight;
    if (!sight.Shows({"settingBtn"}) || IsInOpening()) return false;
    if (!TryTap(sight, hands, "settingBtn")) return false;
    session.RunFor(kStepSeconds);
    if (!Sight().Shows({"SettingDialog"})) return false;
    hands.Back();
    session.RunFor(kStepSeconds);
    return !Dialog::Instance->isOpenDialog;
}

}  // namespace

bool IsInOpening() {
    return StoryControl::Instance && !TutorialDataManager::Instance->CheckTut(TutorialData::buildSecondFactory);
}

void Follow(Session& session, const Hands& hands, double seconds) {
    for (const double end = Time::Real() + seconds; !session.HasContentFaults();) {
        session.RunFor(std::min(kFollowSeconds, end - Time::Real()));
        if (end - Time::Real() < kTapSeconds) return;
        TapAny(hands, kTutorialAsks);
    }
}

bool FindCity(Session& session, const Hands& hands) {
    for (const double end = Time::Real() + kPatienceSeconds; Time::Real() < end && !session.HasContentFaults();) {
        session.RunFor(kStepSeconds);
        if (TrySettings(session, hands)) return true;
        StepOn(hands);
    }
    return false;
}

}  // namespace wk::pilot
