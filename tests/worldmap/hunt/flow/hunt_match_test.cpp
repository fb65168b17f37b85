#include <fmt/format.h>

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/kit/buttons.hpp"
#include "worldmap/hunt/competitor/zombie_hunt_competitor_control.hpp"
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"
#include "worldmap/hunt/flow/zombie_hunt_quick_match_control.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"
#include "worldmap/hunt/gun/gun_hunt_zombie_control.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

namespace wk {
namespace {

using Control = ZombieHuntSceneControl;
using State = HuntedZombieControl::State;

Control& Match() { return *Control::Instance; }
GunHuntZombieControl& Gun() { return *GunHuntZombieControl::Instance; }
std::vector<HuntedZombieControl*> Zombies() { return ZombieHuntWorldSpace::Instance->ZombiesInPlay(); }
Vec2 Crosshair() { return CameraController::Instance->node().WorldPosition(); }
Number Energy() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::energy)]; }
Number Hearts() { return BeautyDataManager::Instance->data.GetItemAmount(CardBeautyGiftType::redHeart); }

// A hunt signal at the camp played, and one at another camp.
std::array<BattleDataManager::Signal, 2> SignalsAtCamps() {
    BattleDataManager::currentSelectingHuntZombieOrder = 4;
    std::array<BattleDataManager::Signal, 2> signals;
    for (int i = 0; i < 2; ++i) {
        signals[static_cast<std::size_t>(i)] = std::make_shared<BattleData::SignalData>(
            BattleData::SignalData{.type = SignalType::Pvp, .orderOnMap = 4 + i});
        BattleDataManager::Instance->data.signalDatas.push_back(signals[static_cast<std::size_t>(i)]);
    }
    return signals;
}

// Moves a zombie so that the given point of it lies under the crosshair.
void PutUnderCrosshair(HuntedZombieControl& zombie, Vec2 pointOfIt) {
    zombie.node().SetWorldPosition(zombie.node().WorldPosition() + Crosshair() - pointOfIt);
}
Vec2 HeadOf(const HuntedZombieControl& zombie) { return zombie.head->node().WorldPosition(); }
Vec2 BodyOf(const HuntedZombieControl& zombie) { return zombie.body->node().WorldPosition(); }

// A quick match under way in the yard, the rival's gun stopped and every zombie standing still and out of the way,
// so that only the zombies a test puts under the crosshair can be hit.
class HuntMatch : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"userAssetData": {"listCurrency": {"3": 60}}})");
        LoadSceneManager::LoadScene(SceneName::ZombieHunt, false);
        ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::ZombieHunt; }));
        ASSERT_TRUE(session->RunFor(10, [] { return Control::isHunting; }));
        ZombieHuntCompetitorControl::Instance->OnEndGame(false);
        Park();
    }

    // Practice zombies never walk; the match itself stays a quick one.
    static void Park() {
        Control::gameMode = GameMode::PracticeMatch;
        int i = 0;
        for (HuntedZombieControl* zombie : Zombies()) {
            zombie->node().SetWorldPosition({-40 - ToFloat(i++) * 2, 40});
            zombie->DoActions();
        }
        Control::gameMode = GameMode::QuickMatch;
    }

    // By touch: the aim button held, dragged by `move` canvas units, and let go.
    void Shoot(Vec2 move = {}) {
        const Vec2 at = Screen::FromWorld(Gun().turnOnFocusBtn->WorldRect().Centre());
        ASSERT_TRUE(session->RunFor(3, [] { return Gun().turnOnFocusBtn->IsActiveInHierarchy(); }));
        ASSERT_TRUE(Play(fmt::format("drag {} {} {} {}", at.x, at.y, at.x + move.x, at.y + move.y)));
        RunSeconds(0.15);
    }
};

TEST_F(HuntMatch, AHeadShotScoresAHundredAndTwoBodyHitsThirty) {
    HuntedZombieControl& headed = *Zombies()[0];
    PutUnderCrosshair(headed, HeadOf(headed));
    Shoot();
    EXPECT_TRUE(headed.IsDead());
    EXPECT_EQ(Match().userInfor.point, 100);
    EXPECT_EQ(Match().userInfor.headshot, 1);
    EXPECT_TRUE(Sees("\"HEAD SHOT!\""));

    HuntedZombieControl& bodied = *Zombies()[1];
    PutUnderCrosshair(bodied, BodyOf(bodied));
    Shoot();
    EXPECT_EQ(bodied.HitToDead(), 1);
    EXPECT_EQ(Match().userInfor.point, 100) << "a wound scores nothing";
    Shoot();
    EXPECT_TRUE(bodied.IsDead());
    EXPECT_EQ(Match().userInfor.point, 130);
    EXPECT_EQ(Match().userInfor.killed, 2);
    EXPECT_EQ(Match().userInfor.headshot, 1);
    EXPECT_EQ(ZombieHuntWorldSpace::currentZombieNumber, 18);
    EXPECT_TRUE(Sees("\"Kills 2/20\""));
    EXPECT_EQ(BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kSniperPvPHeadShot), 1);
}

// Where the top of the body meets the chin, a wounded zombie still falls to the head shot.
TEST_F(HuntMatch, AShotOnHeadAndBodyAtOnceIsAHeadShot) {
    HuntedZombieControl& zombie = *Zombies()[0];
    zombie.SetHitToDead(1);
    const float headBottom = HeadOf(zombie).y - dynamic_cast<const CircleCollider&>(*zombie.head).radius;
    const float bodyTop = BodyOf(zombie).y + dynamic_cast<const BoxCollider&>(*zombie.body).size.y / 2;
    ASSERT_LT(headBottom, bodyTop);
    PutUnderCrosshair(zombie, {HeadOf(zombie).x, (headBottom + bodyTop) / 2});
    Shoot();
    EXPECT_EQ(Match().userInfor.point, 100);
    EXPECT_EQ(Match().userInfor.headshot, 1);
}

TEST_F(HuntMatch, TheViewFollowsTheFingerAndTheShotLandsWhereTheCrosshairWas) {
    const Vec2 before = Crosshair();
    HuntedZombieControl& zombie = *Zombies()[0];
    const Vec2 aimed = before + Vec2{1.5f, 0.8f};
    zombie.node().SetWorldPosition(zombie.node().WorldPosition() + aimed - HeadOf(zombie));
    Shoot({150, 80});
    EXPECT_EQ(Match().userInfor.point, 100);
    EXPECT_TRUE(zombie.IsDead());
}

TEST_F(HuntMatch, AMissSmokesAndTheFifthShotReloadsForTwoSeconds) {
    const auto puffs = [] {
        int shown = 0;
        for (Node* puff : Gun().smokeExplosionTrans->Children()) shown += puff->IsActiveInHierarchy() ? 1 : 0;
        return shown;
    };
    Shoot();
    EXPECT_EQ(puffs(), 1);
    EXPECT_EQ(Match().userInfor.point, 0);
    for (int shot = 2; shot <= GunHuntZombieControl::bulletAmountMax; ++shot) Shoot();
    EXPECT_EQ(Gun().BulletAmount(), 0);
    EXPECT_TRUE(Sees("\"Reloading\""));
    RunSeconds(1.5);
    EXPECT_FALSE(Gun().turnOnFocusBtn->IsActiveInHierarchy());
    RunSeconds(0.6);
    EXPECT_TRUE(Gun().turnOnFocusBtn->IsActiveInHierarchy());
    EXPECT_EQ(Gun().BulletAmount(), GunHuntZombieControl::bulletAmountMax);
}

TEST_F(HuntMatch, TheTwentiethKillWinsAHeartPerHeadShotOnceAndTheReplayIsFree) {
    // Gold alone, so that no level up covers the end panel.
    auto& packages = PullSourceManager::commonData.listPackageReward;
    for (const int package : {ZombieHuntQuickMatchControl::kQuickPackage, ZombieHuntQuickMatchControl::kCommonPackage})
        packages[static_cast<std::size_t>(package)] = {
            .listCurrencyCards = {{{.coefficientValue = 100}, CurrencyType::gold}}};
    const auto signals = SignalsAtCamps();
    std::vector<HuntedZombieControl*> zombies = Zombies();
    for (std::size_t i = 0; i + 1 < zombies.size(); ++i) zombies[i]->OnHitHead(i % 2 == 0);
    EXPECT_TRUE(Control::isHunting);
    HuntedZombieControl& last = *zombies.back();
    PutUnderCrosshair(last, HeadOf(last));
    Shoot();
    EXPECT_FALSE(Control::isHunting);
    EXPECT_EQ(Match().userInfor.killed + Match().competitorInfor.killed, ZombieHuntWorldSpace::zombieAmount);
    EXPECT_EQ(Match().userInfor.headshot, 11);
    EXPECT_TRUE(signals[0]->isDone);
    EXPECT_FALSE(signals[1]->isDone);
    ASSERT_TRUE(session->RunFor(3, [] { return ZombieHuntCanvasUI::Instance->endPanel->IsActiveInHierarchy(); }));
    EXPECT_TRUE(Sees("\"Victory!\""));

    const Number hearts = Hearts();
    const Number energy = Energy();
    std::vector<PlayerActionKind> told;
    const ListenerId heard =
        PlayerActions::OnPlayerAction.AddUnowned([&told](const PlayerAction& action) { told.push_back(action.kind); });
    ZombieHuntCanvasUI::Instance->ClaimReward();
    ZombieHuntCanvasUI::Instance->ClaimReward();
    ASSERT_TRUE(Tap("endplayAgainBtn"));
    EXPECT_EQ(Hearts().IntValue(), hearts.IntValue() + 11);
    EXPECT_EQ(Energy(), energy);
    ASSERT_TRUE(session->RunFor(5, [] { return Control::isHunting; }));
    EXPECT_EQ(Match().userInfor.point, 0);
    EXPECT_EQ(ZombieHuntWorldSpace::currentZombieNumber, ZombieHuntWorldSpace::zombieAmount);
    // Paid once, and the new match counts for the missions as it starts.
    EXPECT_THAT(told, testing::ElementsAre(PlayerActionKind::claimHuntReward, PlayerActionKind::startHunt));
    PlayerActions::OnPlayerAction.Remove(heard);
}

TEST_F(HuntMatch, MoreThanTenSecondsAwayLosesAndNothingLandsAfterwards) {
    const auto signals = SignalsAtCamps();
    int ends = 0;
    int wins = 0;
    const ListenerId heard = Control::OnEndGame.AddUnowned([&](bool isWin) {
        ++ends;
        wins += isWin ? 1 : 0;
    });
    Away(10);
    RunFrames(2);
    EXPECT_TRUE(Control::isHunting);
    Away(11);
    RunFrames(2);
    EXPECT_FALSE(Control::isHunting);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(Sees("\"Defeat\""));
    EXPECT_TRUE(Sees("\"You left the yard for more than ten seconds, and the match was lost.\""));
    EXPECT_FALSE(signals[0]->isDone);

    // The rival's bullet still in the air, and the zombies still in the yard, end nothing more.
    for (HuntedZombieControl* zombie : Zombies()) zombie->OnHitHead(false);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Match().competitorInfor.point, 0);
    Control::OnEndGame.Remove(heard);
}

// A match left by the back button is over: coming back to the yard, a long absence during the count loses nothing.
// Only the yard takes one finger at a time.
TEST_F(HuntMatch, AMatchLeftBehindCannotBeLostDuringTheNextCount) {
    EXPECT_FALSE(Input::IsMultiTouch());
    ASSERT_TRUE(Tap("backPvPBtn"));
    ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::MainMenu; }));
    EXPECT_FALSE(Control::isHunting);
    EXPECT_TRUE(Input::IsMultiTouch());
    LoadSceneManager::LoadScene(SceneName::ZombieHunt, false);
    const auto isCounting = [] {
        const ZombieHuntCanvasUI* canvas = ZombieHuntCanvasUI::Instance.Get();
        return canvas != nullptr && canvas->countDownText->node().IsActiveInHierarchy();
    };
    ASSERT_TRUE(session->RunFor(20, isCounting));
    int ends = 0;
    const ListenerId heard = Control::OnEndGame.AddUnowned([&ends](bool) { ++ends; });
    Away(30);
    RunFrames(2);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(session->RunFor(5, [] { return Control::isHunting; }));
    Control::OnEndGame.Remove(heard);
}

TEST_F(HuntMatch, APreparationSendsTheZombiesInPlayBackToThePool) {
    Zombies()[0]->OnHitBody(true);
    for (int replay = 0; replay < 2; ++replay) {
        Match().InitGame();
        RunFrames(2);
        EXPECT_EQ(std::ssize(Zombies()), ZombieHuntWorldSpace::zombieAmount);
        for (HuntedZombieControl* zombie : Zombies())
            EXPECT_EQ(zombie->HitToDead(), HuntedZombieControl::kFullHitToDead);
        int pooled = 0;
        for (const auto& pool : ZombieHuntWorldSpace::Instance->listAvailZombie)
            pooled += static_cast<int>(pool.size());
        EXPECT_EQ(pooled, ZombieHuntWorldSpace::Instance->listAvailableTrans->ChildCount());
    }
}

TEST_F(HuntMatch, APreparationTakesBackASmokePuffStillInTheAir) {
    Gun().PlaySmokeEffect(Crosshair());
    Match().InitGame();
    RunSeconds(1);
    for (Node* puff : Gun().smokeExplosionTrans->Children()) EXPECT_FALSE(puff->IsActiveInHierarchy());
}

// A practice yard stands still from its first second, and the quick match after it walks again.
TEST_F(HuntMatch, PracticeStopsTheYardAtOnceAndTheNextQuickMatchWalks) {
    Match().InitGame(false);
    ASSERT_TRUE(session->RunFor(10, [] { return ZombieHuntCanvasUI::Instance->practiceMatchBtn->IsInteractable(); }));
    RunSeconds(3);
    ASSERT_TRUE(std::ranges::any_of(Zombies(), [](auto* zombie) { return zombie->CurrentState() == State::Run; }));
    ASSERT_TRUE(Tap("practiceMatchBtn"));
    ASSERT_TRUE(session->RunFor(8, [] { return Control::isHunting; }));
    ZombieHuntCompetitorControl::Instance->OnEndGame(false);
    std::vector<std::pair<HuntedZombieControl*, Vec2>> stood;
    for (HuntedZombieControl* zombie : Zombies()) stood.emplace_back(zombie, zombie->node().WorldPosition());
    RunSeconds(3);
    for (const auto& [zombie, at] : stood) EXPECT_EQ(zombie->node().WorldPosition(), at);

    // Gold alone, so that no level up covers the end panel.
    auto& packages = PullSourceManager::commonData.listPackageReward;
    for (const int package :
         {ZombieHuntQuickMatchControl::kPracticePackage, ZombieHuntQuickMatchControl::kCommonPackage})
        packages[static_cast<std::size_t>(package)] = {
            .listCurrencyCards = {{{.coefficientValue = 100}, CurrencyType::gold}}};
    for (HuntedZombieControl* zombie : Zombies()) zombie->OnHitHead(true);
    ASSERT_TRUE(session->RunFor(3, [] { return ZombieHuntCanvasUI::Instance->endPanel->IsActiveInHierarchy(); }));
    ASSERT_TRUE(Tap("endplayAgainBtn"));
    ASSERT_TRUE(session->RunFor(8, [] { return Control::isHunting; }));
    EXPECT_EQ(Control::gameMode, GameMode::QuickMatch);
    EXPECT_TRUE(session->RunFor(6, [] {
        return std::ranges::any_of(Zombies(), [](auto* zombie) { return zombie->CurrentState() == State::Run; });
    }));
}

// Where a zombie can stand: the farthest right and left of any row and the highest and lowest of any column, found by
// moving one outwards until its body would touch a wall post.
std::array<Vec2, 4> FarthestStands(HuntedZombieControl& zombie) {
    Node* walls = ZombieHuntWorldSpace::Instance->node().Parent()->Find("walls");
    Require(walls != nullptr, "the yard has no walls");
    const std::vector<Collider*> posts = walls->GetAllInChildren<Collider>();
    const auto isClear = [&](Vec2 at) {
        zombie.node().SetWorldPosition(at);
        const Shape body = zombie.body->WorldShape();
        return std::ranges::none_of(posts, [&](const Collider* post) { return post->WorldShape().Overlaps(body); });
    };
    // A yard with a gap in its wall lets a zombie walk off: the march stops far outside, and nothing can reach it.
    const auto edge = [&](Vec2 from, Vec2 way) {
        constexpr float kStep = 0.1f;
        float clear = 0;
        while (clear < 20 && isClear(from + way * (clear + kStep))) clear += kStep;
        for (float step = kStep / 2; step > 0.005f; step /= 2)
            if (isClear(from + way * (clear + step))) clear += step;
        return from + way * clear;
    };
    // Rows and columns through where zombies appear, so that each march starts inside the walls.
    const auto& spawn = ZombieHuntWorldSpace::Instance->neoPoints;
    const Rect inside{{std::min(spawn[0].x, spawn[1].x), std::min(spawn[0].y, spawn[1].y)},
                      {std::max(spawn[0].x, spawn[1].x), std::max(spawn[0].y, spawn[1].y)}};
    std::array<Vec2, 4> farthest{};  // right, left, top, bottom
    for (float y = inside.min.y; y <= inside.max.y; y += 0.1f) {
        const Vec2 right = edge({0, y}, {1, 0});
        const Vec2 left = edge({0, y}, {-1, 0});
        if (right.x > farthest[0].x) farthest[0] = right;
        if (left.x < farthest[1].x) farthest[1] = left;
    }
    for (float x = inside.min.x; x <= inside.max.x; x += 0.1f) {
        const Vec2 top = edge({x, 0}, {0, 1});
        const Vec2 bottom = edge({x, 0}, {0, -1});
        if (top.y > farthest[2].y) farthest[2] = top;
        if (bottom.y < farthest[3].y) farthest[3] = bottom;
    }
    return farthest;
}

// On either screen, one drag from the middle of the aim button puts the crosshair on a zombie at each edge of where
// zombies walk, whichever side the shot before went to.
class HuntReach : public HuntMatch, public testing::WithParamInterface<PixelSize> {
protected:
    void SetUp() override {
        options.size = GetParam();
        HuntMatch::SetUp();
    }
};

TEST_P(HuntReach, EveryPlaceAZombieCanStandIsWithinOneDragOfTheAimButton) {
    const std::vector<HuntedZombieControl*> zombies = Zombies();
    const std::array<Vec2, 4> stands = FarthestStands(*zombies[0]);
    // Beyond where they appear, or the walls were not found.
    const auto& spawn = ZombieHuntWorldSpace::Instance->neoPoints;
    EXPECT_GT(stands[0].x, std::max(spawn[0].x, spawn[1].x));
    EXPECT_LT(stands[1].x, std::min(spawn[0].x, spawn[1].x));
    EXPECT_GT(stands[2].y, std::max(spawn[0].y, spawn[1].y));
    EXPECT_LT(stands[3].y, std::min(spawn[0].y, spawn[1].y));
    // The lowest is aimed at its body, the lowest of its zones.
    const std::array<const char*, 4> zones{"head", "head", "head", "body"};
    for (std::size_t i = 0; i < stands.size(); ++i) {
        HuntedZombieControl& zombie = *zombies[i];
        zombie.node().SetWorldPosition(stands[i]);
        const std::string where =
            fmt::format("{} of a zombie standing at {:.2f}, {:.2f}", zones[i], stands[i].x, stands[i].y);
        ASSERT_TRUE(Play("until turnOnFocusBtn 3"));
        EXPECT_TRUE(Play(fmt::format("aim turnOnFocusBtn {}", zones[i]))) << where;
        RunSeconds(0.15);
        EXPECT_LT(zombie.HitToDead(), HuntedZombieControl::kFullHitToDead) << where;
        // Out of the way of the next aim.
        zombie.node().SetWorldPosition({40, 40 + ToFloat(static_cast<int>(i)) * 2});
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HuntReach, testing::Values(PixelSize{1242, 2208}, PixelSize{1080, 2400}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace wk
