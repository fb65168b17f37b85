/*
 * Builds and plays the moving parts of a factory picture. AddTo picks the subclass for a tier and
 * leaves it on a hidden child node; its OnBuild adds the smoke puffs and the tier's own machinery.
 * PlayAnimWorking then shows the node, loops the smoke and calls the subclass's Work, which loops
 * a sprite sheet, starts an endless task, or does both. AddPart and Loop are the shared tools: the
 * first makes a sprite at a place in the picture, the second runs a sheet on it.
 */
#include "city/mine/anim_factory.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

constexpr float kLoopFps = 12;
constexpr float kLongestRest = 3;

std::string PathOf(std::string_view name) { return "Textures/Factory/" + std::string(name); }

// A worker with a torch, who potters about the yard.
class GoldFactoryTier1 : public AnimFactoryAbtract {
    static constexpr Vec2 pos1Worker{-0.65f, -0.66f};
    static constexpr Vec2 pos2Worker{0.2f, -0.42f};
    static constexpr int kLongestStay = 9;
    static constexpr float kHopHeight = 0.2f;
    static constexpr float kHopTime = 0.4f;

    void OnBuild() override {
        AddSmoke({118, 146});
        workerAnim = AddPart(node(), "workerAnim", {-30, -60}, "worker").node();
        // The torch fire hangs from the worker, so it hops and turns round with him.
        fireWorker = AddPart(*workerAnim, "fireWorker", {30, 56});
    }

    void Work() override {
        Loop(*fireWorker, "fire");
        Start(WanderIE());
    }

    Task WanderIE() {
        for (;;) {
            // The two corners span a rectangle in the factory's own space: x from -0.65 to 0.2, y
            // from -0.66 to -0.42.
            const Vec2 to{Random::Range(pos1Worker.x, pos2Worker.x), Random::Range(pos1Worker.y, pos2Worker.y)};
            // Mirrors the worker to face his way: from x = 0 to a target at -0.5 the scale is -1,
            // and to a target at 0.1 it is 1.
            workerAnim->scale.x = to.x < workerAnim->LocalPosition().x ? -1 : 1;
            // The target is drawn in local space and converted to world space for the tween. The
            // jump is not awaited, so the stay below counts from take-off; its minimum of one
            // second outlasts the jump, and two jumps never overlap.
            DOTweenManager::TweenJumpTime(*workerAnim, node().LocalToWorld() * to, kHopHeight, 2, kHopTime);
            co_await RealSeconds(ToFloat(Random::Range(1, kLongestStay + 1)));
        }
    }

    Ref<Node> workerAnim;
    Ref<SpriteRenderer> fireWorker;
};

// A belt that brings out a coin now and then.
class GoldFactoryTier2 : public AnimFactoryAbtract {
    static constexpr float kBeltFps = 6;
    static constexpr float kEvenOdds = 50;

    void OnBuild() override {
        AddSmoke({52, 254});
        AddSmoke({124, 204});
        farm2Anim = AddPart(node(), "farm2Anim", {});
    }

    void Work() override { Start(ConveyIE()); }

    Task ConveyIE() {
        const std::vector<Sprite> farm2 = Resources::LoadSprites(PathOf("farm2"));
        for (;;) {
            const TaskHandle pass = Master::PlayAnimationFPS(*farm2Anim, farm2, kBeltFps, false, *this);
            // The sheet plays once without looping, and the task waits for that pass to end. About
            // half the passes are then followed by a rest of up to 3 seconds, the others run
            // straight on.
            co_await Until([pass] { return !pass.IsRunning(); });
            if (Master::RandomRate(kEvenOdds)) co_await RealSeconds(Random::Range(0.0f, kLongestRest));
        }
    }

    Ref<SpriteRenderer> farm2Anim;
};

// A burning ladle that travels along its gantry.
class GoldFactoryTier3 : public AnimFactoryAbtract {
    static constexpr Vec2 pos1Farm3{-1.36f, 0.98f};
    static constexpr Vec2 pos2Farm3{-0.44f, 0.52f};
    static constexpr float kTravelTime = 2;

    void OnBuild() override {
        AddSmoke({128, 250});
        farm3Anim = AddPart(node(), "farm3Anim", {}, "ladle").node();
        fireFarm3 = AddPart(*farm3Anim, "fireFarm3", {0, -60});
    }

    // Ends the ladle's journey when the factory is hidden. The next PlayAnimWorking starts
    // TravelIE afresh from pos1Farm3.
    void OnDisable() override { Tweens::Kill(*farm3Anim); }

    void Work() override {
        Loop(*fireFarm3, "fire");
        Start(TravelIE());
    }

    Task TravelIE() {
        // Swapping the ends after each pass sends the ladle there and back: first pos1Farm3 to
        // pos2Farm3, then the reverse. Both are local copies, so the constants keep their order.
        for (Vec2 from = pos1Farm3, to = pos2Farm3;; std::swap(from, to)) {
            co_await DOTweenManager::TweenMoveTime(*farm3Anim, from, to, kTravelTime).SetEase(Ease::InOutSine);
            co_await RealSeconds(Random::Range(0.0f, kLongestRest));
        }
    }

    Ref<Node> farm3Anim;
    Ref<SpriteRenderer> fireFarm3;
};

// Arcs between the coils and the dome.
class GoldFactoryTier4 : public AnimFactoryAbtract {
    void OnBuild() override { electricAnim = AddPart(node(), "electricAnim", {}); }
    void Work() override { Loop(*electricAnim, "electric"); }

    Ref<SpriteRenderer> electricAnim;
};

}  // namespace

// Tiers count from 0 here as in AddTo, while the class names count from 1: tier 0 loads
// "Textures/Factory/tier0" and is animated by GoldFactoryTier1.
Sprite AnimFactoryAbtract::BuildingSprite(int tier) {
    return Resources::LoadSprite(PathOf("tier" + std::to_string(tier)));
}

AnimFactoryAbtract& AnimFactoryAbtract::AddTo(Node& building, int tier) {
    Node& node = building.AddChild("animFactory");
    node.SetActive(false);
    switch (tier) {
        case 0: return node.Add<GoldFactoryTier1>();
        case 1: return node.Add<GoldFactoryTier2>();
        case 2: return node.Add<GoldFactoryTier3>();
        // Tier 3 and any number without a case of its own end up here.
        default: return node.Add<GoldFactoryTier4>();
    }
}

void AnimFactoryAbtract::SetupAnimOrderInLayer(int order) {
    for (SpriteRenderer* part : node().GetAllInChildren<SpriteRenderer>()) part->sorting.order = order;
}

void AnimFactoryAbtract::PlayAnimWorking() {
    SetActive(true);
    // Clears the tasks of an earlier call first, or a second call would leave two routines moving
    // the same part.
    StopAllTasks();
    for (const auto& smoke : smokes) Loop(*smoke, "smoke");
    Work();
}

SpriteRenderer& AnimFactoryAbtract::AddPart(Node& parent, std::string name, Vec2 position, std::string_view picture) {
    // Turns picture units into world units. Without a picture the renderer starts with an empty
    // sprite, and the part shows nothing until a sheet is played on it.
    return parent.AddChild(std::move(name), {.position = position / kSpriteUnitsPerWorldUnit})
        .Add<SpriteRenderer>(picture.empty() ? Sprite() : Resources::LoadSprite(PathOf(picture)));
}

void AnimFactoryAbtract::AddSmoke(Vec2 position) { smokes.emplace_back(AddPart(node(), "smoke", position)); }

// From a frame of its own, or a street of factories would puff in step.
void AnimFactoryAbtract::Loop(SpriteRenderer& part, std::string_view sheet) {
    std::vector<Sprite> frames = Resources::LoadSprites(PathOf(sheet));
    // With 8 frames and a draw of 3 the loop runs 3 to 7 and then 0 to 2: the order is kept and
    // just the start differs.
    std::ranges::rotate(frames, frames.begin() + Random::Range(0, static_cast<int>(frames.size())));
    Master::PlayAnimationFPS(part, std::move(frames), kLoopFps, true, *this);
}

}  // namespace wk
