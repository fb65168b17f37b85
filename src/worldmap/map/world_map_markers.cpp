/*
 * Dresses each kind of world map marker with its picture, plate, name and tap action. OnBuild lays
 * out the parts, and Setup then fills them in, from an order number for all but the player's own
 * city. The camps are finished within Setup, while zombie spots and cities go on in a SetupIE task
 * that waits for the map control's frames and colours. A rival's city waits further, for the
 * recent-user list and then for that player's profile.
 */
#include "worldmap/map/world_map_markers.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/data/zombies_stats.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/kit.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/players/player_profile_manager.hpp"
#include "worldmap/zombie_spot/infor_zombie_panel.hpp"

namespace wk {
namespace {

constexpr float kFps = 12;
constexpr float kCityPlate = 330;
constexpr float kCampPlate = 300;
constexpr float kSpotPlate = 215;
constexpr Rect kCityBox{{-3.2f, -1.6f}, {3.2f, 3.2f}};
constexpr Rect kSpotBox{{-1.5f, -0.7f}, {1.5f, 2}};
constexpr Vec2 kProtectAt{0, 0.4f};

// The setup tasks poll this before they read the frame lists and text colours held by the map
// control.
bool IsMapReady() { return WorldMapControl::Instance->isLoadZombieSourceDone; }

// Starts hidden and without a picture, because the shield's frames are at hand only once the map
// is ready; ShowProtect then turns it on.
Ref<SpriteRenderer> AddProtect(Node& parent) {
    Node& shield = parent.AddChild("protectAnim", at::Centre(kProtectAt.x, kProtectAt.y));
    Ref<SpriteRenderer> renderer = shield.Add<SpriteRenderer>(Sprite(), OnLayer(Layer::World));
    renderer->SetActive(false);
    return renderer;
}

// The order comes from the owner's place on the map, plus one, so that the shield is drawn just
// over its own city.
void ShowProtect(SpriteRenderer& protect, const std::vector<Sprite>& frames, Component& owner) {
    protect.SetActive(true);
    protect.sorting.order = Master::OrderOnMap(owner.node().WorldPosition()) + 1;
    Master::PlayAnimationFPS(protect, frames, kFps, true, owner);
}

}  // namespace

// In the player's language; the table's own name for a kind the words lack.
std::string ZombieName(int kind) {
    return LanguageManager::GetWord("zombie names", fmt::format("zombie {}", kind))
        .value_or(BaseZombiesStats::GetNameZombie(kind));
}

void ZombieWorldMap::OnBuild() {
    BuildMarker({.picture = "spot", .hitBox = kSpotBox, .plateHeight = kSpotPlate, .hasLevel = true});
    zombie = node().AddChild("zombie", at::Centre(0, 0.15f)).Add<SpriteRenderer>();
    zombie->SetActive(false);
}

void ZombieWorldMap::Setup(int order) {
    orderNumber = order;
    // Integer division groups neighbouring spots into a round: with three spots a round, orders 6,
    // 7 and 8 all give round 2, which the plate shows as 3.
    levelRound = order / ObjectOnMapInfor::kSpotsPerRound;
    OrderByPosition();
    Start(SetupIE());
}

// Like a city, it takes a tap only once its zombie has come.
Task ZombieWorldMap::SetupIE() {
    body->interactable = false;
    co_await Until(IsMapReady);
    WorldMapControl& map = *WorldMapControl::Instance;
    SetUpSignal();
    ShowBody();
    levelText->color = map.colorZombieText[BattleDataManager::IsAvailableAttack(levelRound) ? 1 : 2];

    const auto& rounds = PullSourceManager::commonData.listRoundData;
    const int round = std::clamp(levelRound, 0, static_cast<int>(rounds.size()) - 1);
    const int boss = rounds.empty() ? 0 : rounds[round].bossData.id;
    // Held to 0 to 19 because it indexes the frame arrays. The name further down uses the
    // unclamped id, so a boss with id 23 would move like kind 19 but be named as kind 23.
    const int kind = std::clamp(boss, 0, WorldMapControl::kZombieKinds - 1);
    zombie->SetActive(true);
    zombie->sorting.order = bodyRenderer->sorting.order + 1;
    // Alternates the pose between neighbours: order 6 takes the left-bottom frames, order 7 the
    // top-bottom ones.
    const auto& frames = orderNumber % 2 == 0 ? map.idleLeftBotZombie : map.idleTopBotZombie;
    Master::PlayAnimationFPS(*zombie, frames[kind], kFps, true, *this);

    levelText->SetLiteral(std::to_string(levelRound + 1));
    SetName(ZombieName(boss));
    body->OnClick.Set(this, [this] {
        InforZombiePanel::Instance->OpenInforZombiePanel(orderNumber, levelRound, node().LocalPosition());
    });
    body->interactable = true;
}

void UserBuildingWorldMapManager::OnBuild() {
    BuildMarker({.picture = "city_own", .hitBox = kCityBox, .plateHeight = kCityPlate, .hasLevel = true});
    protectAnim = AddProtect(node());
}

// Started from OnStart, as this city has no order to be given. It shows the protect0 shield where
// rivals show protect1, and sets no tap action.
Task UserBuildingWorldMapManager::SetupIE() {
    co_await Until(IsMapReady);
    OrderByPosition();
    SetUpSignal();
    ShowBody();
    ShowProtect(*protectAnim, WorldMapControl::Instance->protect0, *this);
    SetName(LocalDataManager::localUserName);
    levelText->SetLiteral(std::to_string(UserAssetManager::Instance->data.level + 1));
}

void OtherBuildingWorldMapManager::OnBuild() {
    BuildMarker({.picture = "city_rival", .hitBox = kCityBox, .plateHeight = kCityPlate, .hasLevel = true});
    protectAnim = AddProtect(node());
}

void OtherBuildingWorldMapManager::Setup(int order) {
    idOrder = order;
    OrderByPosition();
    Start(SetupIE());
}

// It takes a tap only once its profile has answered, and its answer dies with it.
Task OtherBuildingWorldMapManager::SetupIE() {
    body->interactable = false;
    co_await Until(IsMapReady);
    SetUpSignal();
    ShowBody();
    PlayerProfileManager& players = *PlayerProfileManager::Instance;
    co_await Until([&players] { return players.isListReady; });
    // An index outside the list ends the task here: the city stays visible but gets no shield,
    // name or level, and still refuses taps.
    if (idOrder < 0 || idOrder >= std::ssize(players.listRecentId)) co_return;
    // A copy, since a new InitListRecentUsers can replace the whole list while the profile is
    // awaited.
    const std::string id = players.listRecentId[static_cast<std::size_t>(idOrder)];
    const auto [isReal, profile] = co_await players.GetPlayerProfile(id);
    ShowProtect(*protectAnim, WorldMapControl::Instance->protect1, *this);
    SetName(profile.playerName);
    levelText->SetLiteral(std::to_string(profile.levelPlayer + 1));
    // Captured by value: the tap comes after this task has ended and its locals are gone.
    body->OnClick.Set(this, [id, name = profile.playerName, avaId = profile.avaId] {
        Dialog::Instance->OpenPlayerProfileDialog(id, name, avaId);
    });
    body->interactable = true;
}

void RescueBuildingWorldMapManager::OnBuild() {
    BuildMarker({.picture = "rescue0", .hitBox = kCityBox, .plateHeight = kCampPlate});
}

void RescueBuildingWorldMapManager::Setup(int order) {
    orderNumber = order;
    // Replaces the picture given in OnBuild, going round four of them: order 6 shows rescue2.
    bodyRenderer->sprite = kit::Art(fmt::format("WorldMap/rescue{}", order % 4));
    OrderByPosition();
    SetUpSignal();
    ShowBody();
    SetName(LanguageManager::GetWord("UI", "rescue").value_or(""));
    body->OnClick.Set(this, [this] { Dialog::Instance->OpenRescueSignalDialog(orderNumber); });
}

void HuntZombieWorldMapManager::OnBuild() {
    BuildMarker({.picture = "hunt", .hitBox = kCityBox, .plateHeight = kCampPlate});
}

void HuntZombieWorldMapManager::Setup(int order) {
    orderNumber = order;
    OrderByPosition();
    SetUpSignal();
    ShowBody();
    SetName(LanguageManager::GetWord("UI", "zombie hunt").value_or(""));
    body->OnClick.Set(this, [this] { Dialog::Instance->OpenPvPSignalDialog(orderNumber); });
}

}  // namespace wk
