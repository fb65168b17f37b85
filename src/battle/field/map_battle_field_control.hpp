// Which of the three wastelands a battle is fought in, chosen by the round's boss.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"

namespace wk {

class MapBattleFieldControl : public Singleton<MapBattleFieldControl> {
public:
    static constexpr int kMaps = 3;

    // Boss ids by map; an id in two lists takes the earlier.
    std::array<std::vector<int>, kMaps> listMaps;
    std::array<Color, kMaps> camColor;
    // The environment is placed under it; its first child holds one variant a map.
    Ref<Node> envirTrans;
    // For a boss in no list.
    int mapId = 0;

    static int MapOfBoss(const std::array<std::vector<int>, kMaps>& lists, int bossId, int fallback);
    void SetupMap(int id);
    void SetCamColor(int id);
    // Whether the environment has arrived, so that the opening may go on.
    bool IsReady() const { return isReady; }

private:
    void OnStart() override;
    Task SetupIE();

    bool isReady = false;
};

}  // namespace wk
