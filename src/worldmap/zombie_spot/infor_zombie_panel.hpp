// What a zombie spot of the world map holds: its boss, its numbers, three difficulties, and the way into the battle.
#pragma once

#include <array>

#include "engine/canvas/text.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/panel/full_size_panel.hpp"
#include "ui/rewards/rewards_view.hpp"

namespace wk {

class InforZombiePanel : public Singleton<InforZombiePanel, FullSizePanel> {
public:
    static constexpr int kDifficulties = 3;

    Ref<Node> zombieObjs;
    Ref<Node> rescueObjs;
    Ref<Node> huntZombieObjs;
    Ref<Node> zombieImage;  // holds the boss
    Ref<Text> nameModeText;
    std::array<Ref<Text>, 4> inforText;  // power, zombies, coordinates, distance
    Ref<KitButton> attackBtn;            // a tutorial points at it
    Ref<Text> lostEnergyText;
    Ref<RewardsView> rewardsView;
    Ref<Node> cannotAttackTextObj;
    std::array<Ref<KitButton>, kDifficulties> levelOfDifficultBtns;
    Ref<KitButton> closeBtn;

    // `position` is the marker's on the map.
    void OpenInforZombiePanel(int orderZombie, int level, Vec2 position);
    void SetupZombiePanel(int orderZombie, int level, Vec2 position);
    void ChangeLevelOfDifficultDisplay(int difficulty);
    void SetZombieImage(int zombieId);
    void ClosePanel() override;

    // Whether the attack button leads into the battle: the round has a row and lies within the frontier.
    bool IsAttackable() const { return isAttackable; }

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnClickMultipleBtn(int difficulty);
    void Attack();
    void GoToFrontier();

    Ref<Node> rewardsGroup;
    Ref<Node> difficultGroup;
    TaskHandle bossAnim;
    int orderZombie = 0;
    int levelZombie = 0;
    bool hasRow = false;
    bool isAttackable = false;
};

}  // namespace wk
