// The city's main overlay: the side buttons and what unlocks them, the tech board, the quick mission and finger hints.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"
#include "ui/notice/number_notification.hpp"

namespace wk {

class Button;
class CanvasGroup;
class ChangeTextLanguageControl;
class Image;
class KitButton;
class Number;
class OnlineRewardControl;
class TechBoard;
class Text;
class TextRunHozirontal;

// A column closes up around whatever is hidden. A "title" covers its button and is where that feature's badge goes.
class UIMainMenuControl : public Singleton<UIMainMenuControl> {
public:
    Ref<Node> leftUI;
    Ref<Node> rightUI;

    Ref<Node> buildFactory;
    Ref<Button> buildFactoryBtn;

    Ref<Node> autoCollectFactory;
    Ref<KitButton> autoCollectBtn;

    Ref<Node> researchTech, researchTechTitle;
    Ref<Button> researchTechBtn;
    Ref<Node> slotMachine, slotMachineTitle;
    Ref<Button> slotMachineBtn;
    Ref<Node> constructions, constructionsTitle;
    Ref<Button> constructionsBtn;
    Ref<Node> tank, tankTitle;
    Ref<Button> tankBtn;

    Ref<Button> giftStoreBtn;
    Ref<Button> benefitsBtn;
    Ref<Button> eventsBtn;
    Ref<Button> huntZombieBtn;
    Ref<Button> radarBtn, govQuesBtn, heroRescueBtn, beautyBtn;
    Ref<Node> radarTitle, govQuesTitle, heroRescueTitle, beautyTitle;

    Ref<OnlineRewardControl> onlReward;

    Ref<Node> quickMission;
    Ref<Button> openMissionBtn;
    Ref<Button> quickMissionBg;
    Ref<KitButton> quickMissionBtn;                        // leads to the mission shown, or claims it
    Ref<ChangeTextLanguageControl> quickMissionTitleText;  // its one insert is the chapter number
    Ref<TextRunHozirontal> quickMissionText;

    Ref<TechBoard> inforTechBoard;

    void SetBuildFactoryPrice(const Number& gold) const;
    void SetBuildFactoryAffordable(bool isAffordable) const;
    void SetAutoCollect(bool isRunning);
    // The finger on the mission button. It stays away while the auto-collect button has one.
    void InitFocusQuickMission(int startDelayTime);
    void StopFocusMainMission();
    // Shows what the reward of chapter `order` unlocks.
    void OnGetRewardDoneChapter(int order);

private:
    void OnBuild() override;
    void BuildLeftColumn(Node& canvas);
    void BuildRightColumn(Node& canvas);
    void BuildFactoryButtons(Node& stack);
    void BuildQuickMission(Node& canvas);

    void OnCreate() override;
    void OnStart() override;
    void WireButtons();
    void ShowUnlocked();
    void ShowChapterFeatures(int chapter);
    void StartOnlineReward(int chapter) const;
    void ShowBuildFactory();

    void InitFocusAutoCollect();
    void StopFocusAutoCollect();
    Task FocusMainMissionIE(int startDelayTime);

    Ref<Node> buildFactoryHalo, autoCollectHalo;
    Ref<CanvasGroup> buildFactoryFade;
    Ref<Text> buildFactoryPriceText;
    Ref<Node> eventTimeBg;
    Ref<Text> eventTimeText;
    Ref<Text> autoCollectText;
    std::array<Sprite, 2> autoCollectSprite;  // running, idle
    Ref<Image> quickMissionAnimImage;
    std::vector<Sprite> quickMissionSprite;

    NumberNotification mainMenuNotifControl;
    TaskHandle autoCollectRepeatCallCorou;
    TaskHandle mainMissionRepeatCallCorou;
};

}  // namespace wk
