/*
 * Runs two trains, each in its own endless round: wait, come in, show the gift, stand until it is
 * clicked, drive out, wait again. BuildTrain makes them from the city map's data under a hidden
 * node, and SetupTrainReward sets both going. From then on each step starts the next through a
 * callback, carrying the train's place in trains.
 */
#include "city/surroundings/train_envir.hpp"

#include "city/scene/city_map.hpp"
#include "city/scene/scenery.hpp"
#include "engine/serial/json.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

constexpr float kFps = 12;
constexpr float kSpeedSpread = 1;
constexpr Vec2 kNextWagon = CityMap::kGridToWorld.Direction({-2.2f, 0});
constexpr Vec2 kFunnel{0.54f, 1.2f};

}  // namespace

void TrainEnvir::OnBuild() {
    trainHead = scenery::Frames("train_head");
    trainSmoke = scenery::Frames("train_smoke");
    trainObj = scenery::AddGroup(node(), "trainObj");
    for (std::size_t order = 0; order < trains.size(); ++order)
        trains[order] = BuildTrain(CityMap::File("ambience")["trains"][order]);
    trainObj->SetActive(false);
}

TrainEnvir::Train TrainEnvir::BuildTrain(const Json& plan) {
    Train train;
    train.start = CityMap::WorldPoint(plan["start"]);
    train.stop = CityMap::WorldPoint(plan["stop"]);
    train.exit = CityMap::WorldPoint(plan["exit"]);
    train.timeWait = plan["timeWait"].AsFloat().value_or(0);

    Node& track = trainObj->AddChild(plan["name"].AsString().value_or(""));
    train.body = track.AddChild("train", at::Centre(train.start.x, train.start.y));
    train.head = scenery::AddStanding(*train.body, "head", {});
    train.smoke = scenery::AddStanding(*train.body, "smoke", kFunnel);
    Vec2 place;
    for (const Json& wagon : plan["wagons"].Items()) {
        const Sprite picture = scenery::Picture(wagon.AsString().value_or(""));
        // The step is added before use, so the first wagon stands one step from the head and the
        // second two, at -4.4 along the grid.
        train.wagons.push_back(&scenery::AddStanding(*train.body, "wagon", place += kNextWagon, picture));
    }
    const Vec2 giftPlace = CityMap::WorldPoint(plan["gift"]);
    // Hung on the track and not on the body, so it stays where it is as the train moves.
    train.gift = track.AddChild("gift", at::Centre(giftPlace.x, giftPlace.y)).Add<MapGift>();
    return train;
}

void TrainEnvir::SetupTrainReward() {
    // An active trainObj means the rounds are running; starting them again would give each train
    // two at once.
    if (trainObj->IsActive()) return;
    trainObj->SetActive(true);
    for (int order = 0; order < std::ssize(trains); ++order) {
        trains[order].gift->OnClick.Set(this, [this, order] { OnClickGift(order); });
        ComeInLater(order);
    }
}

void TrainEnvir::ComeInLater(int order) {
    Start(Master::WaitAndDoIE(trains[order].timeWait, [this, order] { ComeInTrain(order); }));
}

void TrainEnvir::ComeInTrain(int order) {
    Train& train = trains[order];
    train.trainSmokeCorou = Master::PlayAnimationFPS(*train.smoke, trainSmoke, kFps, true, *this);
    Drive(order, train.start, train.stop).SetEase(Ease::OutSine).OnComplete(this, [&train] {
        train.gift->SetActive(true);
        // The head's animation stops with the train; the smoke goes on until the train has left.
        train.trainHeadCorou.Stop();
    });
}

void TrainEnvir::OnClickGift(int order) {
    trains[order].gift->Collect();
    ComeOutTrain(order);
}

void TrainEnvir::ComeOutTrain(int order) {
    Train& train = trains[order];
    Drive(order, train.stop, train.exit).SetEase(Ease::InSine).OnComplete(this, [this, &train, order] {
        train.trainHeadCorou.Stop();
        train.trainSmokeCorou.Stop();
        ComeInLater(order);
    });
}

// Hands back the tween so that the caller can add its own easing and ending. The speed is drawn
// anew for each trip, from 3 to 5.
Tween TrainEnvir::Drive(int order, Vec2 from, Vec2 to) {
    Train& train = trains[order];
    train.trainHeadCorou = Master::PlayAnimationFPS(*train.head, trainHead, kFps, true, *this);
    const float speed = Random::Range(velocity - kSpeedSpread, velocity + kSpeedSpread);
    return DOTweenManager::TweenMoveVelocity(*train.body, from, to, speed).OnUpdate(this, [&train] {
        scenery::OrderByPosition(*train.head);
        // The smoke sits above the head, at kFunnel, so it takes the head's order and not one from
        // its own position.
        train.smoke->sorting = train.head->sorting;
        for (const auto& wagon : train.wagons) scenery::OrderByPosition(*wagon);
    });
}

}  // namespace wk
