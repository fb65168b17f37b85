/*
 * Builds a district's walking graph from the ambience plan and populates it. OnBuild turns lanes
 * and doorways into DesPoint nodes, with PointAt merging those at the same position, and Setup
 * then adds citizens who ask the graph for their next point. Random picks of a doorway or a next
 * point pass over inactive points, which is how Land1CitizenManager keeps two doorways shut.
 */
#include "city/ambience/point_manager.hpp"

#include <algorithm>

#include "city/ambience/people_movement.hpp"
#include "city/scene/city_map.hpp"
#include "engine/core/random.hpp"
#include "engine/serial/json.hpp"

namespace wk::AIMovementCitizen {
namespace {

// Counts the active points, then passes over a random number of them. With four points of which
// the second and fourth are active, a draw of 1 passes the second and returns the fourth. With
// none active the loop falls through to null.
DesPoint* RandomActive(const std::vector<Ref<DesPoint>>& points) {
    const auto count = std::ranges::count_if(points, [](const auto& point) { return point->isActive; });
    int toSkip = Random::Range(0, static_cast<int>(count));
    for (const auto& point : points)
        if (point->isActive && toSkip-- == 0) return point.Get();
    return nullptr;
}

}  // namespace

DesPoint* DesPoint::GetRandomReachablePoint() const { return RandomActive(reachablePoints); }

void PointManager::OnBuild() {
    pointTrans = node().AddChild("pointTrans");
    peopleTrans = node().AddChild("peopleTrans");
    const Json& plan = CityMap::File("ambience")["districts"][district];
    peopleNumber = plan["people"].AsInt().value_or(0);

    // A lane is a one-way loop, so nobody turns on the spot. Lanes join wherever they share a point.
    for (const Json& lane : plan["lanes"].Items())
        for (std::size_t i = 0; i < lane.Size(); ++i) {
            DesPoint& point = PointAt(CityMap::WorldPoint(lane[i]));
            point.isUpdateLayer = true;
            // The modulo closes the loop: three points link 0 to 1, 1 to 2 and 2 to 0.
            point.reachablePoints.push_back(&PointAt(CityMap::WorldPoint(lane[(i + 1) % lane.Size()])));
        }

    // A row holds two points, the doorway and then the street point before it. They are linked
    // both ways, so walkers can come out as well as go in.
    for (const auto& [name, row] : plan["doorways"].Members()) {
        DesPoint& doorway = PointAt(CityMap::WorldPoint(row));
        DesPoint& street = PointAt(CityMap::WorldPoint(row, 2));
        doorway.node().SetName(name);
        doorway.isSpawner = true;
        doorway.reachablePoints.push_back(&street);
        street.reachablePoints.push_back(&doorway);
        listSpawnerPoints.push_back(&doorway);
    }
}

// Positions must match exactly to share a node; points that are merely close stay separate and
// unconnected.
DesPoint& PointManager::PointAt(Vec2 position) {
    for (const Node* point : pointTrans->Children())
        if (point->placement.position == position) return *point->Get<DesPoint>();
    return pointTrans->AddChild("point", at::Centre(position.x, position.y)).Add<DesPoint>();
}

void PointManager::Setup() {
    while (peopleTrans->ChildCount() < peopleNumber)
        peopleTrans->AddChild("citizen").Add<PeopleMovement>(*this).StartJourney(true);
}

// Unlike the doorway pick, this ignores isActive, and it needs at least one point to exist.
DesPoint& PointManager::GetRandomPoint() const {
    return *pointTrans->Child(Random::Range(0, pointTrans->ChildCount())).Get<DesPoint>();
}

DesPoint* PointManager::GetRandomSpawnerPoint() const { return RandomActive(listSpawnerPoints); }

DesPoint& PointManager::Doorway(std::string_view name) const {
    const Node* doorway = pointTrans->Find(name);
    Require(doorway != nullptr, "a doorway is missing from the city map");
    return *doorway->Get<DesPoint>();
}

void Land1CitizenManager::OnBuild() {
    // PointManager's OnBuild has to have run by the time Add returns, since Doorway searches the
    // nodes made there.
    const auto& points = node().Add<PointManager>("citizen1");
    giftPoint = points.Doorway("giftPoint");
    techPoint = points.Doorway("techPoint");
    giftPoint->isActive = techPoint->isActive = false;
}

}  // namespace wk::AIMovementCitizen
