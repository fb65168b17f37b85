// The city wall in battle: what the zombies hit. Its hit points and armour come from its row, the wall buffs and the
// tanks of the line-up; it repairs once a second with the player's iron, and its fall is the defeat.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace wk {

class Image;
class SpriteRenderer;
class Text;

// What the tanks standing in their slots add to the wall.
struct WallTankShare {
    int hp = 0;
    int def = 0;
};

class WallBattleFieldControl : public Singleton<WallBattleFieldControl> {
public:
    static constexpr int kGroups = 12;
    static constexpr int kFirstStrokes = 3;
    // Where the wall's foot runs across the field, in world units; the soldiers stand below it, the zombies come
    // from above.
    static constexpr float kWallY = -3;
    static constexpr float kPieceWidth = 1.5f;
    static constexpr float kWallHeight = 1.7f;
    // Its collider's physics layer.
    static constexpr int kLayer = 10;

    // After every stored change of the current hit points.
    static inline Event<> onChangeHp;

    // One build group of the wall's pieces; each piece is hidden until built.
    struct EffectObject {
        std::vector<Ref<SpriteRenderer>> listObj;
    };
    std::array<EffectObject, kGroups> listEffectObj;
    // The health display over the wall, hidden during the opening.
    Ref<Node> canvas;
    Ref<Image> fillHpImage;
    Ref<Text> hpText;
    Ref<Text> recoveryHpText;
    Ref<Text> armorText;
    // Cracks that show as the wall loses health.
    std::vector<Ref<SpriteRenderer>> listDamageMarks;

    // Set when the hit points reach 0; from then on the wall ignores every change.
    bool isBrokenWall = false;

    int Hp() const { return hp; }
    int Armor() const { return armor; }
    int RecoveryHpPerSecond() const { return recoveryHpPerSecond; }
    float CurrentHp() const { return currentHp; }
    // 0 or less breaks the wall and announces the defeat, once.
    void SetCurrentHp(float value);
    // Iron spent on repairs so far.
    int RecoveryHp() const { return recoveryHp; }

    // The battle's values, once the tanks stand in their slots.
    void InitWall(WallTankShare tanks);
    void BeAttack(int damage);
    void BuildTheFirstClass(Action onDone);
    void EffectBuildClass(int order);
    // One repair tick; false once the iron is spent. The repair task calls it every game second.
    bool RepairOnce();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override;
    void InitWallInfor();
    void UpdateHp();
    void OnStartGame();
    void OnEndGame(bool isWin);
    Task RecoveryHealthIE();
    void BuildPiece(SpriteRenderer& piece, int strokes, Action onDone);

    int hp = 0;
    int armor = 0;
    int recoveryHpPerSecond = 0;
    float currentHp = 0;
    int totalRecoveryHp = 0;
    int recoveryHp = 0;
    TaskHandle recovery;
};

}  // namespace wk
