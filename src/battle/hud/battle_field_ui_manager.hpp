// The battle's heads-up display: four panels that slide in, speed, exit, the paid speed-up, auto, the defence gun, the
// boss countdown and zombie counter, the board of a tapped unit or zombie, and the first battles' guides.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class Button;
class ChangeTextLanguageControl;
class HeavyTankBattleFieldControl;
class Image;
class Node;
class SoliderBattleFieldControl;
class Text;
class ZombieBattleFieldControl;

class BattleFieldUIManager : public Singleton<BattleFieldUIManager> {
public:
    static constexpr int kSpecialAbilityKind = 4;  // summoning it opens auto and the gun
    // Half the panels' depths: each slides in by twice this.
    static constexpr float kPanelTop = 75;
    static constexpr float kPanelSide = 147.5f;
    static constexpr float kPanelBottom = 60;
    static constexpr float kBoardHeight = 300;
    static constexpr float kBoardHeightOfUnit = 245;
    static constexpr float kSlideSpeed = 1000;  // canvas units a second

    Ref<Node> top, right, left, bot;
    Ref<KitButton> speedUpGameplayBtn;
    Ref<Text> speedText;
    Ref<ChangeTextLanguageControl> timeBossComming;
    Ref<Text> zombieNumber;
    Ref<KitButton> pauseBtn;

    Ref<Node> spawnSoldier;
    Ref<KitButton> spawnSoldierBtn;
    Ref<Text> numberSoldierText;
    Ref<Image> fillSpawnBtnImage;
    Ref<Node> listAvailableSpawnEff;
    Ref<KitButton> defenseBtn;

    Ref<KitButton> speedUpBtn;
    Ref<Text> timeSpeedUpText;
    Ref<KitButton> autoPlayBtn;
    Ref<Text> timeAutoPlayText;
    Ref<KitButton> bonusSoldierBtn;
    Ref<Image> bonusImage;
    Ref<Text> numberBonusSoldierText;
    Ref<Image> fillBonusSoldierImage;

    Ref<Node> inforBoard;
    Ref<Image> bgInforBoard;
    Ref<KitButton> profileBtn;
    Ref<Image> avaImage;
    Ref<Text> nameText;
    Ref<ChangeTextLanguageControl> levelText, tierText;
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
    // The bonus button's picture: ready or not.
    void SetBonusReady(bool isReady);

protected:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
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
    void SetupArmiesProfile(const std::string& name, int damage, int attackSpeed, float critRate, float critCoeff);
    void SetStar(int levelStar, int star);
    void ShowBoard(float height);
    void ExitBattle();

    bool isDefenseUsed_ = false;
    bool isFingerOnAuto_ = false;
    bool isFingerOnDefense_ = false;
    int shownSpeed_ = 0;
};

}  // namespace wk
