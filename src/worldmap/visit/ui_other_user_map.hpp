// The visited city's interface: both players' avatars and levels, the steal turns, the five seconds of taps on the
// main building, and the victory panel whose OK grants the loot.
#pragma once

#include <array>

#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "worldmap/visit/steal_source.hpp"

namespace wk {

class BuildingOtherPlayerControl;
class ChangeTextLanguageControl;
class KitButton;
class ParticleSystem;
class RewardObj;

class UIOtherUserMap : public Singleton<UIOtherUserMap> {
public:
    static constexpr int kStealSeconds = 5;
    static constexpr float kRewardScale = 1.15f;
    static constexpr float kRewardGap = 36;

    Ref<Image> userAvaImage;
    Ref<Text> userNameText;
    Ref<ChangeTextLanguageControl> userLvText;
    Ref<Image> userlvProcessImage;

    Ref<Image> otherAvaImage;
    Ref<ChangeTextLanguageControl> otherLvText;
    Ref<Text> otherNameText;

    Ref<Node> stealBg;  // while a steal runs
    Ref<Image> stealBarProgress;
    Ref<Text> stealTime;
    Ref<KitButton> stealBtn;
    Ref<ChangeTextLanguageControl> stealTurnText;
    Ref<ChangeTextLanguageControl> stealTurnCdText;

    Ref<Node> victoryPanel;
    Ref<ParticleSystem> starEffect;
    std::array<Ref<RewardObj>, 4> rewards;  // by StealLootKind
    Ref<KitButton> okBtn;

    Ref<BuildingOtherPlayerControl> mainBuiding;
    Ref<KitButton> homeBtn;

    bool isStealingMode = false;  // a turn is spent and its window has not closed
    bool isReadyToSteal = false;  // the first tap has opened the window
    StealLoot loot;               // drawn, and not yet granted

    void SetupDataPlayer();
    void SetupSteal();
    void InitDataOtherPlayer();
    void OnClickStealBtn();
    void OnTabInMainBuilding();
    void StartSteal();
    void OpenVictoryPanel();
    void OnClickOkBtn();

    void ChangeStealValue(int turns);
    void ChangeStealTime(int seconds);
    void StealCounterChange(bool isRunning);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OfferTurns();
    Task CountdownIE();

    TaskHandle countdown;
};

}  // namespace wk
