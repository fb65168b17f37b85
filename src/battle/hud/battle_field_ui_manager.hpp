// The battle's heads-up display: four panels that slide in, speed, exit, the paid speed-up, auto, the defence gun, the
// boss countdown and zombie counter, the board of a tapped unit or zombie, and the first battles' guides.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"

namespace wk {

class Button;
class HeavyTankBattleFieldControl;
class Image;
class Node;
class SoliderBattleFieldControl;
class Text;
class ZombieBattleFieldControl;

class BattleFieldUIManager : public Singleton<BattleFieldUIManager> {
public:
    static constexpr int kSpecialAbilityKind = 4;  // summoning it opens auto and the gun

    Ref<Node> top, right, left, bot;
    Ref<Button> speedUpGameplayBtn;
    Ref<Text> timeBossComming;
    Ref<Text> zombieNumber;
    Ref<Button> pauseBtn;

    Ref<Node> spawnSoldier;
    Ref<Button> spawnSoldierBtn;
    Ref<Text> numberSoldierText;
    Ref<Image> fillSpawnBtnImage;
    Ref<Node> listAvailableSpawnEff;
    Ref<Button> defenseBtn;

    Ref<Button> speedUpBtn;
    Ref<Text> timeSpeedUpText;
    Ref<Button> autoPlayBtn;
    Ref<Text> timeAutoPlayText;
    Ref<Button> bonusSoldierBtn;
    Ref<Text> numberBonusSoldierText;
    Ref<Image> fillBonusSoldierImage;

    Ref<Node> inforBoard;
    Ref<Image> avaImage;
    Ref<Text> nameText, levelText, tierText;
    Ref<Node> tierBg;
    Ref<Node> listStarTrans;
    std::array<Ref<Text>, 6> statsCharacterText;

    Ref<Node> slotSoldierView;

    bool isAuto = false;
    int speedUpCoeff = 1;  // how much faster the stack refills

    void HideAllUI();
    // Real time.
    void AnimShowAllUI();
    void SetStateSpecialFeature(bool isReady);
    void UpdateBossStatusText(int time);
    void UpdateZombieAmountText();
    void RunSpeedUp(int coeff);
    void RunAuto();
    void OnClickSpeedUpBtn();
    void OnClickAutoBtn();
    void OnClickDefenseBtn();
    void OnClickUnuseableBtn();
    void SetOffGunDefense();
    void ViewSoliderProfile(SoliderBattleFieldControl& solider);
    void ViewHeavyTankProfile(HeavyTankBattleFieldControl& tank);
    void ViewZombieProfile(ZombieBattleFieldControl& zombie);
    void OnClickProfileCharacter();
    void InitTutorial();

protected:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task SpeedUpIE(int coeff);
    Task AutoIE();
    void SetPointerSpawn();
    void OnClickSpawnBtnGuide1();
    void OnClickSpawnBtnGuide2();
    void ActionOnSoldierSpawnGuide(int id);
    void ActionOnSoldierReadyGuide(int id);
    void ActionOnHeavyTankRandomGuide(int id);
    void IntroAutoAndDefenseGuide();
    void SetupArmiesProfile(int stars, int levelStar);
    void SetStar(int levelStar, int star);

    bool isDefenseUsed_ = false;
};

}  // namespace wk
