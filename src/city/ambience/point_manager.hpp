// One district's way points, and the citizens who walk between them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.hpp"

namespace wk::AIMovementCitizen {

class DesPoint : public Component {
public:
    bool isActive = true;
    bool isSpawner = false;      // a doorway, where walks begin and end
    bool isUpdateLayer = false;  // between two such points, the drawing order follows the walker
    std::vector<Ref<DesPoint>> reachablePoints;

    // Null when none of them is active.
    DesPoint* GetRandomReachablePoint() const;
};

class PointManager : public Component {
public:
    // A district of content/data/City/ambience.json.
    explicit PointManager(std::string district) : district(std::move(district)) {}

    // Sends the district's people out. A second call adds none.
    void Setup();

    DesPoint& GetRandomPoint() const;
    // Null when no doorway is active.
    DesPoint* GetRandomSpawnerPoint() const;
    DesPoint& Doorway(std::string_view name) const;

private:
    void OnBuild() override;
    DesPoint& PointAt(Vec2 position);

    std::string district;
    int peopleNumber = 0;
    Ref<Node> pointTrans;
    Ref<Node> peopleTrans;
    std::vector<Ref<DesPoint>> listSpawnerPoints;
};

// Beside the first district's PointManager: the doorways that stay shut until their buildings stand.
class Land1CitizenManager : public Component {
public:
    Ref<DesPoint> giftPoint;
    Ref<DesPoint> techPoint;

private:
    void OnBuild() override;
};

}  // namespace wk::AIMovementCitizen
