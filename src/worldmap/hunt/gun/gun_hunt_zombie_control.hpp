// The player's sniper gun: hold the aim button to zoom in under the scope, drag to move the view, release to fire at
// the crosshair. Five bullets, then a two-second reload.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/core/template.hpp"
#include "engine/physics/collider.hpp"

namespace wk {

class Graphic;
class Image;
struct Pointer;
class Text;

class GunHuntZombieControl : public Singleton<GunHuntZombieControl> {
public:
    static constexpr float timeFocus = 0.1f;    // the aim's fades, and how long a shot looks for what it hit
    static constexpr float timePerShot = 0.3f;  // before the next aim
    static constexpr int bulletAmountMax = 5;
    static constexpr float chargeBulletTime = 2;
    static constexpr float kZoomSpeed = 70;     // camera size units a second
    static constexpr float kDragPerUnit = 100;  // screen units of drag per world unit of view
    static constexpr float kSmokeFramesPerSecond = 36;
    static constexpr float kGunRestY = -60;

    Ref<Image> doorFrame;
    Ref<Node> gun;               // rests at anchored y -60
    Ref<Node> centerPoint;       // the crosshair, at the view's centre
    Ref<Node> focusCenterPoint;  // the scope
    Ref<Node> lockInputPanel;
    Ref<Node> turnOnFocusBtn;  // the aim button
    Ref<Node> bulletTrans;     // one icon a bullet
    Ref<Node> chargeBulletObj;
    Ref<Image> chargeBulletImage;
    Ref<Text> headshotText;
    Ref<Node> gunPointColli;    // where a shot lands; active only while it looks for what it hit
    Ref<Node> checkPointColli;  // shows the life bar of the zombie under the crosshair
    Ref<Node> smokeExplosionTrans;
    const Template* smokeTemplate = nullptr;
    std::vector<Sprite> smokeSprites;

    int BulletAmount() const { return bulletAmount; }
    bool IsFocusing() const { return isFocusing; }

    void InitGameDefault();
    void StartGame();
    void OnPointerDownFocusBtn(const Pointer& pointer);
    void OnPointerDragFocusBtn(const Pointer& pointer);
    void OnPointerUpFocusBtn(const Pointer& pointer);
    // Called by a zombie whose head the player hit.
    void HeadShotEffect();
    // A miss, the player's or the competitor's.
    void PlaySmokeEffect(Vec2 pos);
    void ChangeBulletNumber(int numb);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnLateUpdate() override;

    Task ShootIE(Vec2 at);
    Task ChargeBulletIE();
    Task TurnTheFocusBtnOnIE(float delay);
    Task HeadShotEndIE();
    void OnShotZombie(Collider& zone);
    void OnCheckZombieHeal(Collider& zone, bool isShown);
    void Focus();
    void UnFocus();
    void AnimAfterShot();
    Node& GetSmokeObj();
    void StopFocusAnim();
    void SetupGun();
    void TurnTheFocusBtnOn();
    std::vector<Graphic*> FocusImages() const;
    static Graphic* Picture(const Ref<Node>& node);
    void DeliverHits();

    std::vector<Ref<Node>> listAvailableSmokeObj;
    int bulletAmount = 0;
    bool isFocusing = false;
    std::optional<int> pointerId;             // the finger that holds the aim
    std::vector<Ref<Collider>> shotZones;     // what the current shot has hit
    std::vector<Ref<Collider>> pendingZones;  // hit, and still to be told
    std::vector<Ref<Collider>> underCrosshair;
    Vec2 startPointerPos;
    Vec2 startCameraPos;
    bool isShootOnZombie = false;
    TaskHandle headShotEnd;
    TaskHandle reload;
};

}  // namespace wk
