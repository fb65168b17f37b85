#include "pilot/story_player.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <span>

#include "city/buildings/upgraded_construction_manager.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/stage.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "missions/chapters/main_mission_chapter_base.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "pilot/aim.hpp"
#include "pilot/sight.hpp"
#include "rescue/map/map_template.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"
#include "story/guide/guide_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/buttons.hpp"

namespace wk::pilot {
namespace {

using Kind = MainMissionContent;

constexpr double kLookSeconds = 0.25;
constexpr double kSecondsPerDay = 86400;
constexpr double kPatienceSeconds = kSecondsPerDay;  // of play in which no mission moves on
// A player who finds nothing to do looks again after a while, and then after longer ones, but comes back before the
// factories' bubbles have long been full.
constexpr std::array kIdleSeconds{5.0, 20.0, 60.0};
constexpr int kLooksBeforeGivingUpOnAScreen = 40;
constexpr int kGlideLooks = 12;  // the world map's camera reaches a spot within three seconds
constexpr int kBusyLooksBeforeRest = 400;
constexpr double kDateSeconds = 4;  // the love bar takes three
constexpr double kRaidSeconds = 6;  // the taps of five seconds draw the loot
// A rescue still running this long after its last tap has its hero stuck: the player gives it up and plays it again.
constexpr double kRescueStuckSeconds = 30;

constexpr std::array kTutorialAsks{"tutorialBtn", "nextLineBtn", "okRollBtn"};
// Whatever stands in front of the game and has one obvious way on.
constexpr std::array kWaysOn{
    "CompleteMainMissionDialog/footer/claimBtn",
    "OfflineDialog/footer/collectBtn",
    "LevelUp/lockInputPanel/okBtn",
    "NewArmy/bgGetCard",
    "resultOkBtn",
    "collectBtn",
    "bgGetCard",
    "GiftPackBanner/giftPanel/banner/closeBtn",
};

std::string Clock(double seconds) {
    const auto whole = static_cast<long>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

const MainMissionData& Missions() { return MissionDataManager::Instance->mainData; }
int ChapterNumber() { return Missions().currentMainMissionChapter; }

// What would tell a player that the game moved on: the chapter, and how far each of its missions stands.
std::string Standing() {
    if (!MissionDataManager::Instance) return {};
    const MainMissionData& data = Missions();
    std::string standing = std::to_string(data.currentMainMissionChapter);
    for (int order = 0; order < MainMissionData::kMissionCount; ++order)
        standing +=
            fmt::format(",{}{}", data.currentMainMissionValue[order], data.isGetMainMissionReward[order] ? "+" : "");
    return standing;
}

// The key of the mission that the banner shows: a reward that waits, else the first mission still open.
std::string BannerMission() {
    const auto& chapter = MissionDataManager::currentMainMissionChapter;
    if (!chapter) return {};
    std::string firstOpen;
    for (int order = 0; order < MainMissionData::kMissionCount; ++order) {
        if (Missions().isGetMainMissionReward[order]) continue;
        if (chapter->IsDoneMission(order)) return std::string(chapter->missionType[order]);
        if (firstOpen.empty()) firstOpen = chapter->missionType[order];
    }
    return firstOpen;
}

bool IsDone(std::string_view key) {
    const auto& chapter = MissionDataManager::currentMainMissionChapter;
    if (!chapter) return true;
    const int order = chapter->CheckHasMission(key);
    return order < 0 || chapter->IsDoneMission(order);
}

// What a player takes from the screen that a go-to leads to, before pressing again what the finger pointed at.
struct Errand {
    std::string_view kind;
    std::array<const char*, 2> takes;  // a short list ends in nulls
};
constexpr Errand kErrands[] = {
    {Kind::spinFree, {"luckySpinner0/displayScreen/prize", "\"Claim\""}},
    {Kind::upgradeBuilding, {"potionBuyBtn"}},
    {Kind::upgradeResHouse, {"potionBuyBtn"}},
    {Kind::buildBuilding, {"buyGoldBtn"}},
    {Kind::buildFactory, {"buyGoldBtn"}},
    {Kind::buyResource, {"buyBtn"}},
    {Kind::winSlotMachine, {"claimBtn", "spinBtn"}},
    {Kind::govQuestion, {"answerBtn0", "nextTaskBtn"}},
    {Kind::upgradeSolidersInBarrack, {"upgradedBtn"}},
};

bool IsConstructionLevel(std::string_view key) {
    const std::string_view kind = Kind::Split(key).kind;
    return kind == Kind::upgradeResHouse || kind == Kind::upgradeBuilding;
}

std::span<const char* const> TakesOf(std::string_view key) {
    const std::string_view kind = Kind::Split(key).kind;
    const auto* errand = std::ranges::find(kErrands, kind, &Errand::kind);
    if (errand == std::end(kErrands)) return {};
    return errand->takes;
}

void Visit(Node& node, const auto& visit) {
    if (!node.IsActiveInHierarchy()) return;
    visit(node);
    for (Node* child : node.Children()) Visit(*child, visit);
}

std::string ShownTextUnder(Node& node) {
    std::string shown;
    Visit(node, [&](Node& under) {
        if (const Text* text = under.Get<Text>(); text && shown.empty()) shown = text->PlainText();
    });
    return shown;
}

// An amount as the game writes it, such as "45" or "12.5K"; none if it is not one.
double ReadAmount(std::string_view shown) {
    constexpr std::string_view kSuffixes = "KMBT";
    double amount = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), amount);
    if (error != std::errc{}) return 0;
    if (end != shown.data() + shown.size())
        if (const auto power = kSuffixes.find(*end); power != std::string_view::npos)
            amount *= std::pow(1000.0, static_cast<double>(power + 1));
    return amount;
}

// The name on a card of the construction list. The widest card shows its level on the same line.
std::string CardName(Node& card) {
    if (Node* name = card.Find("nameText")) return ShownTextUnder(*name);
    Node* level = card.Find("levelText");
    const std::string shown = level ? ShownTextUnder(*level) : std::string();
    return shown.substr(0, std::min(shown.size(), shown.rfind(' ')));
}

class Player {
public:
    Player(Session& session, const Hands& hands) : session_(session), hands_(hands) {}

    bool Play(int chapters, std::string& whyNot);

private:
    bool Look();
    bool InScene();
    bool InCity();
    bool OnWorldMap();
    bool InBattle();
    bool InRescue();
    bool InRivalCity();
    bool WithCompanions();
    bool InHunt();
    // In the gift store, a gift in stock, else the cheapest; elsewhere the button that opens the store.
    bool GiveAGift();
    // A win lights its row, which pays once it is tapped.
    bool TapWinningRow() const;
    // On a tank's screen, the step whose price shows in white, else the next tank; on the barrack's list, a card.
    bool LevelATank();
    // A factory rises a tier once each of its rows stands at its top: the rows still for sale first, at a price the
    // purse meets (a button it cannot pay for is greyed), then its tier button and the dialog's improve.
    bool RaiseATier();
    // A construction is raised only while it stands below its requirement, which its dialog names in red; the player
    // then raises that one, found by name in the list behind, and comes back.
    bool RaiseWhatCaps();
    // After a defeat, whose tips say to raise the soldiers: the city's army button, its soldiers' tab, and the
    // cheapest level whose price is within the gold shown, until none is; then back to the mission.
    bool RaiseTheSoldiers();
    // Of the list's cards, the button of the one whose name the line gives; the longest such, so that no name is taken
    // for a part of another.
    Node* CardNamedIn(std::string_view line) const;
    void Idle();

    // While the errand is not done, for a while in which it did not move on. Then the player rests a while.
    bool IsTrying();
    bool Tap(const char* name) const;
    bool TapAny(std::span<const char* const> names) const;
    // Each starts where the last one left off, so that a choice and its confirmation take turns.
    bool TapInTurn(std::span<const char* const> names);
    bool TapNode(const Node& node) const;
    // Drags a shown amount slider to its end; false if none shows.
    bool FillSlider() const;
    // An empty amount is filled, and then taken back a step at a time while its price is above the gold shown.
    bool ChooseAmount() const;
    // Gold waits in the factories' bubbles: one that stands off the screen, where a go-to took the camera, is panned to
    // the middle as a player would drag the map back to the factories. False if none waits or it could not be.
    bool PanToFactories() const;
    bool Shows(const char* name) const { return Sight().Shows(Target::From(name)); }
    // Of the markers of that kind (the prefix and a number) that have such a child, the one nearest the middle of the
    // screen that has not been tried.
    Node* Nearest(std::string_view prefix, std::string_view child) const;
    void Note(const std::string& event) const;

    Session& session_;
    const Hands& hands_;
    std::string errand_;  // the mission whose go-to the player followed last
    Ref<Node> guided_;    // the last thing that the guide finger pointed at
    int looksOnScreen_ = 0;
    int busyLooks_ = 0;
    bool hasJustGone_ = false;  // the last go-to has not been looked at yet
    std::string goneFrom_;      // the standing when it was pressed
    bool isOnAuto_ = false;     // in this battle
    double dateTouchedAt_ = -1;
    double raidedAt_ = -kRaidSeconds;
    bool isResting_ = false;
    bool isRaisingSoldiers_ = false;  // a defeat sent the player to the barrack before the next attack
    std::size_t turn_ = 0;
    std::set<std::string> triedSpots_;
    int looksAtSpot_ = 0;  // that the nearest spot has not taken a tap
    std::string cap_;      // the name of the construction that holds the errand's back
    bool hasRaisedCap_ = false;
    int idleRound_ = 0;
    int tanksShown_ = 0;   // cards on the barrack's list when last seen
    int tanksPassed_ = 0;  // switched past on a tank's screen since the missions last moved on
    // The rescue being played: its map and when it began.
    int rescueMap_ = -1;
    double rescueStart_ = 0;
    std::size_t rescueTaps_ = 0;
};

bool Player::Play(int chapters, std::string& whyNot) {
    int claimed = 0;
    int chapter = -1;
    double chapterStart = Device::Uptime();
    std::string standing = Standing();
    double movedAt = Device::Uptime();
    while (claimed < chapters && !session_.HasContentFaults()) {
        const bool isInCity = LoadSceneManager::CurrentScene() == SceneName::MainMenu;
        if (isInCity && ChapterNumber() != chapter) {
            // The game counts chapters from 1.
            if (chapter >= 0)
                fmt::print("story: chapter {} took {}, {} in all\n", chapter + 1,
                           Clock(Device::Uptime() - chapterStart), Clock(Device::Uptime()));
            claimed += chapter >= 0;
            chapter = ChapterNumber();
            chapterStart = Device::Uptime();
            // Past the last chapter there is nothing left to claim, whatever the record started from.
            if (chapter >= MainMissionChapterBase::kChapterCount) break;
        }
        if (const std::string now = Standing(); now != standing) {
            standing = now;
            movedAt = Device::Uptime();
            idleRound_ = 0;
            looksOnScreen_ = 0;
            busyLooks_ = 0;
            triedSpots_.clear();
            tanksPassed_ = 0;
        }
        if (Device::Uptime() - movedAt > kPatienceSeconds) {
            whyNot = fmt::format("chapter {} stood still for {} at \"{}\"", chapter + 1, Clock(kPatienceSeconds),
                                 BannerMission());
            return false;
        }
        // Busy for long without the missions moving on is as good as idle.
        if (!Look() || ++busyLooks_ % kBusyLooksBeforeRest == 0) Idle();
        session_.RunFor(kLookSeconds);
    }
    return true;
}

// One look at the screen, and at most one gesture. False when it found nothing to do.
bool Player::Look() {
    // Nothing shows through the loading screen, and a back press then would leave the scene on its way in.
    if (LoadSceneManager::isLoading) return true;
    if (TapAny(kTutorialAsks)) return true;
    if (GuideManager::Instance) {
        if (Node* target = GuideManager::Instance->CurrentTarget()) {
            guided_ = *target;
            if (Tap("GuideManager/canvas/focusBtn")) return true;
        }
    }
    if (TapAny(kWaysOn)) return true;
    if (InScene()) return true;
    // A dialog or a panel that the errand has no use for, such as an offer, is closed.
    if (LoadSceneManager::CurrentScene() == SceneName::MainMenu && !Dialog::Instance->isOpenDialog) return false;
    hands_.Back();
    return true;
}

bool Player::InScene() {
    switch (LoadSceneManager::CurrentScene()) {
        case SceneName::MainMenu: return InCity();
        case SceneName::WorldMap: return OnWorldMap();
        case SceneName::BattleField: return InBattle();
        case SceneName::HeroRescue: return InRescue();
        case SceneName::OtherUserMap: return InRivalCity();
        case SceneName::BeautyScene: return WithCompanions();
        case SceneName::ZombieHunt: return InHunt();
        default:  // on the way in, or between scenes
            Tap("guestLoginBtn");
            return true;
    }
}

bool Player::InCity() {
    if (isRaisingSoldiers_ && RaiseTheSoldiers()) return true;
    if (Shows("CardPackageViewDialog")) {
        // The banner's view of a mission: its claim, or its go-to.
        const std::string mission = BannerMission();
        const bool isGoTo = !IsDone(mission);
        if (Tap("CardPackageViewDialog/footer/buttons/normalBtn")) {
            if (isGoTo) {
                if (errand_ != mission) Note("goes to " + mission);
                errand_ = mission;
                guided_ = {};
                hasJustGone_ = true;
                goneFrom_ = Standing();
                looksOnScreen_ = 0;
            }
            return true;
        }
        hands_.Back();
        return true;
    }
    // What the go-to led to: take what it offers, and press again what the finger pointed at last, until the mission
    // is done or a while goes by in which it does not move on.
    if (IsTrying()) {
        if (Kind::Split(errand_).kind == Kind::buyResource && ChooseAmount()) return true;
        if (Kind::Split(errand_).kind == Kind::winSlotMachine && TapWinningRow()) return true;
        if (errand_ == Kind::upgradeHeavyTankInBarrack) {
            if (LevelATank()) return true;
            // No tank has a step it can pay for: back to the city to wait for gold and potions.
            if (Shows("tools/upgradeBtn")) {
                hands_.Back();
                isResting_ = true;
                return false;
            }
        }
        if (IsConstructionLevel(errand_) && RaiseWhatCaps()) return true;
        const Kind::Key key = Kind::Split(errand_);
        if (key.kind == Kind::upgradeFactoryIndex && key.number >= Kind::kFirstTierIndex && RaiseATier()) return true;
        if (TapInTurn(TakesOf(errand_)) || (guided_ && guided_->IsActiveInHierarchy() && TapNode(*guided_)))
            return true;
    }
    std::string whyNot;
    if (Dialog::Instance->isOpenDialog || !Sight().Aim(Target::From("quickMissionBtn"), whyNot)) {
        hands_.Back();
        guided_ = {};
        return false;
    }
    looksOnScreen_ = 0;
    // A rest begins with the gold that waits in the factories, wherever the go-tos left the camera.
    if (std::exchange(isResting_, false)) {
        if (!Tap("uICanvas/productCapacityObj") && PanToFactories()) Tap("uICanvas/productCapacityObj");
        return false;
    }
    // A go-to that led nowhere, such as to a feature still locked, is tried again after a while.
    if (std::exchange(hasJustGone_, false) && !guided_ && Standing() == goneFrom_) return false;
    if (Tap("uICanvas/productCapacityObj")) return true;
    return Tap("quickMissionBtn");
}

bool Player::OnWorldMap() {
    if (isRaisingSoldiers_ || !IsTrying()) return Tap("backBtn");
    const Kind::Key key = Kind::Split(errand_);
    const std::string_view kind = key.kind;
    if (TapAny(std::to_array({"attackBtn", "rescueBtn", "huntZombieBtn", "visitBtn"}))) return true;
    const char* marker = kind == Kind::killZombie    ? "zombie"
                         : kind == Kind::rescue      ? "rescue"
                         : kind == Kind::zombieHunt  ? "hunt"
                         : kind == Kind::stealSource ? "city"
                                                     : nullptr;
    if (marker) {
        // A spot that led nowhere is passed over until the mission moves on. One that takes no tap yet, as while the
        // camera glides to it, is waited for.
        if (Node* spot = Nearest(marker, "body")) {
            // One that stays out of reach for longer than a glide, such as a spot far off the screen, counts as tried.
            const bool isTapped = TapNode(*spot->Find("body"));
            if (isTapped || ++looksAtSpot_ > kGlideLooks) {
                triedSpots_.insert(spot->Path());
                looksAtSpot_ = 0;
            }
            return true;
        }
        triedSpots_.clear();  // all of them, so they are tried again the next time
    }
    return Tap("backBtn");
}

// Soldiers as they come, pairs merged where the field shows them, and auto once it is there.
bool Player::InBattle() {
    // The first of the defeat's tips is to raise the soldiers.
    // The spot that led here led somewhere: it is tried again once the soldiers are stronger.
    if (Shows("defeatPanel/box/board/tips/tipView0")) {
        isRaisingSoldiers_ = true;
        triedSpots_.clear();
    }
    if (TapAny(std::to_array({"victoryExitBtn", "defeatExitBtn", "NewArmy/bgGetCard", "mainBtn"}))) {
        isOnAuto_ = false;
        return true;
    }
    if (!isOnAuto_ && Tap("autoPlayBtn")) return isOnAuto_ = true;
    if (Shows("blackGuidePanel")) {
        bool isTapped = false;
        Visit(Stage::Root(), [&](Node& node) {
            if (!isTapped && node.Name().starts_with("solider") && node.Find("body"))
                isTapped = TapNode(*node.Find("body"));
        });
        return isTapped;
    }
    return Tap("spawnSoldierBtn");
}

// By the map's stored solution, each tap at its time.
bool Player::InRescue() {
    if (TapAny(std::to_array({"resultOkBtn"}))) return true;
    if (!HeroRescueManager::Instance || !HeroRescueManager::isGameRunning) {
        rescueMap_ = -1;
        return Tap("backBtn");
    }
    if (rescueMap_ != HeroRescueManager::Instance->currentLevel) {
        rescueMap_ = HeroRescueManager::Instance->currentLevel;
        rescueStart_ = Device::Uptime();
        rescueTaps_ = 0;
    }
    const auto map = LoadMapTemplate(rescueMap_);
    if (!map) return true;
    if (rescueTaps_ >= map->solution.size()) {
        const double last = map->solution.empty() ? 0 : static_cast<double>(map->solution.back().at);
        if (Device::Uptime() - rescueStart_ < last + kRescueStuckSeconds) return true;
        // The exit question's confirmation, else the back button that asks it.
        if (Tap("mainBtn")) return true;
        Note(fmt::format("gives up rescue map {}", rescueMap_ + 1));
        return Tap("backBtn");
    }
    const MapTap& next = map->solution[rescueTaps_];
    if (Device::Uptime() - rescueStart_ < static_cast<double>(next.at)) return true;
    ++rescueTaps_;
    return Tap(next.tap.c_str());
}

// A raid is a press of steal and then taps on the buildings, which draw the loot for a few seconds.
bool Player::InRivalCity() {
    if (Tap("okBtn")) return true;
    if (Device::Uptime() - raidedAt_ < kRaidSeconds) return Tap("MainBuilding/body");
    if (!IsDone(Kind::stealSource) && Tap("stealBtn")) {
        raidedAt_ = Device::Uptime();
        return true;
    }
    return Tap("homeBtn");
}

// A date is one touch, and the love bar fills by itself before she can be left.
bool Player::WithCompanions() {
    if (Shows("DateBeautyPanel/touchPanel")) {
        if (dateTouchedAt_ < 0) {
            dateTouchedAt_ = Device::Uptime();
            return Tap("DateBeautyPanel/touchPanel");
        }
        if (Device::Uptime() - dateTouchedAt_ < kDateSeconds) return true;
        return Tap("DateBeautyPanel/backBtn");
    }
    dateTouchedAt_ = -1;
    if (IsTrying()) {
        if (errand_ == Kind::dateBeauty && Tap("randomDateBtn")) return true;
        // A large stock asks how many first.
        if (errand_ == Kind::giftBeauty && (Tap("confirmBtn") || GiveAGift())) return true;
    }
    return TapAny(std::to_array({"DateBeautyPanel/backBtn", "topBar/backBtn"}));
}

bool Player::TapWinningRow() const {
    bool isTapped = false;
    Visit(Stage::Root(), [&](Node& node) {
        if (isTapped || !node.Name().starts_with("betSlotBtn")) return;
        const auto* button = node.Get<KitButton>();
        if (button && button->AnswersPress() && node.Find("winSparkle")) isTapped = TapNode(node);
    });
    return isTapped;
}

bool Player::LevelATank() {
    if (Shows("tools/upgradeBtn")) {
        Node* prices = Stage::Root().Find("priceObj");
        bool isShort = false;
        if (prices && Shows("tools/priceObj"))
            Visit(*prices, [&](Node& node) {
                const Text* text = node.Get<Text>();
                // The price that the purse cannot meet reads red.
                if (text && text->color.r > 0.8f && text->color.g < 0.5f) isShort = true;
            });
        else
            isShort = true;  // capped, or a fusion next: nothing to buy here
        if (!isShort) return Tap("tools/upgradeBtn");
        return tanksPassed_++ < tanksShown_ && Tap("stage/nextBtn");
    }
    Node* list = Stage::Root().Find("panelHeavyTanksUpgrade");
    if (!list || !Shows("panelHeavyTanksUpgrade")) return false;
    std::vector<const Node*> cards;
    Visit(*list, [&](Node& node) {
        const std::string_view name = node.Name();
        if (name.size() > 4 && name.starts_with("tank") && std::isdigit(static_cast<unsigned char>(name[4])))
            cards.push_back(&node);
    });
    tanksShown_ = static_cast<int>(cards.size());
    return !cards.empty() && TapNode(*cards.front());
}

bool Player::RaiseATier() {
    if (Node* dialog = Stage::Root().Find("UpgradeFactoryDialog"); dialog && Shows("UpgradeFactoryDialog")) {
        const Node* improve = dialog->Find("improveBtn");
        const auto* button = improve ? improve->Get<KitButton>() : nullptr;
        if (button && button->AnswersPress()) return TapNode(*improve);
        hands_.Back();
        return true;
    }
    if (!Shows("GoldMineUpgrade/frame")) return false;
    Node* rows = nullptr;
    Visit(Stage::Root(), [&](Node& node) {
        if (!rows && node.Name() == "contentUpgrade" && node.Find("row0")) rows = &node;
    });
    bool isAnyForSale = false;
    for (int row = 0; rows && row < 4; ++row) {
        Node* view = rows->Find(fmt::format("row{}", row));
        Node* buy = view ? view->Find("upgradeBtn") : nullptr;
        if (!buy || !buy->IsActiveInHierarchy()) continue;
        isAnyForSale = true;
        const auto* button = buy->Get<KitButton>();
        if (!button || !button->face || button->face->color != kWhite) continue;
        if (TapNode(*buy)) return true;
        // Below the list's fold: it is dragged up by a row.
        const Vec2 from = Screen::FromWorld(rows->WorldPosition());
        hands_.Drag(from, [to = Vec2{from.x, from.y + 300}] { return to; });
        return true;
    }
    return !isAnyForSale && Tap("tierBtn");
}

bool Player::RaiseTheSoldiers() {
    if (Node* list = Stage::Root().Find("panelSoliderUpgrade"); list && Shows("panelSoliderUpgrade")) {
        Node* gold = Stage::Root().Find("goldView");
        const double purse = gold ? ReadAmount(ShownTextUnder(*gold)) : 0;
        std::vector<std::pair<double, Node*>> levels;
        Visit(*list, [&](Node& node) {
            const auto* button = node.Get<KitButton>();
            // The game greys a price that the purse cannot meet, whatever the rounding of the two amounts.
            if (node.Name() != "upgradedBtn" || !button || !button->face || button->face->color != kWhite) return;
            const double price = node.Find("price") ? ReadAmount(ShownTextUnder(*node.Find("price"))) : 0;
            if (price > 0 && price <= purse) levels.emplace_back(price, &node);
        });
        std::ranges::sort(levels, {}, &std::pair<double, Node*>::first);
        // A row below the list's fold is passed over.
        if (std::ranges::any_of(levels, [this](const auto& level) { return TapNode(*level.second); })) return true;
        Note("raised the soldiers");
        isRaisingSoldiers_ = false;
        hands_.Back();
        return true;
    }
    if (Tap("armiesTabBtn/tab0")) return true;
    if (Tap("tankBtn")) return true;
    // Behind a dialog the button is looked for again; a city without it has no soldiers to raise.
    if (!Dialog::Instance->isOpenDialog) isRaisingSoldiers_ = false;
    return false;
}

bool Player::RaiseWhatCaps() {
    Node* dialog = Stage::Root().Find("UpgradedConstructionDialog");
    if (dialog && Shows("UpgradedConstructionDialog")) {
        if (Shows("requireObj/requireText")) {
            Node* card = CardNamedIn(ShownTextUnder(*dialog->Find("requireText")));
            if (!card) return false;
            if (std::string name = CardName(*card); name != cap_) {
                cap_ = std::move(name);
                Note("raises " + cap_ + " first for " + errand_);
            }
            hasRaisedCap_ = false;
            hands_.Back();
            return true;
        }
        if (cap_.empty()) return false;
        const std::string shown = ShownTextUnder(*dialog->Find("nameAndLevelText"));
        // Its name and level, on two lines.
        if (!shown.starts_with(cap_ + '\n')) {
            hands_.Back();
            return true;
        }
        // One level lifts the cap by one; then back to the errand.
        if (!std::exchange(hasRaisedCap_, true)) return Tap("potionBuyBtn");
        cap_.clear();
        hands_.Back();
        return true;
    }
    if (cap_.empty()) return false;
    Node* card = CardNamedIn(cap_);
    if (!card) {
        cap_.clear();
        return false;
    }
    if (TapNode(*card)) return true;
    // Out of sight: the list is dragged so that the card comes towards the middle.
    constexpr float kLongestDrag = 600;
    const Vec2 middle = Screen::CanvasSize() / 2;
    const float towards =
        std::clamp(middle.y - Screen::FromWorld(card->WorldPosition()).y, -kLongestDrag, kLongestDrag);
    hands_.Drag(middle, [to = Vec2{middle.x, middle.y + towards}] { return to; });
    return true;
}

Node* Player::CardNamedIn(std::string_view line) const {
    if (!UpgradedConstructionManager::Instance) return nullptr;
    Node* named = nullptr;
    std::size_t longest = 0;
    for (const auto& row : UpgradedConstructionManager::Instance->listUpgradeLvTw) {
        Node& card = row->node();
        Node* button = card.Find("twBtn");
        if (!card.IsActiveInHierarchy() || !button) continue;
        const std::string name = CardName(card);
        if (!name.empty() && name.size() > longest && line.find(name) != std::string_view::npos) {
            named = button;
            longest = name.size();
        }
    }
    return named;
}

bool Player::GiveAGift() {
    Node* store = Stage::Root().Find("BeautyGiftStoreDialog");
    if (!store || !Shows("BeautyGiftStoreDialog")) return Tap("giftBtn");
    Node* chosen = nullptr;
    double cheapest = 0;
    for (int row = 0;; ++row) {
        Node* gift = store->Find(fmt::format("gift{}", row));
        if (!gift || !gift->Find("giftBtn")) break;
        Node* amount = gift->Find("amountText");
        const double stock = amount ? ReadAmount(ShownTextUnder(*amount)) : 0;
        if (stock > 0) return TapNode(*gift->Find("giftBtn"));
        const double price = ReadAmount(ShownTextUnder(*gift->Find("giftBtn")));
        if (!chosen || price < cheapest) {
            chosen = gift->Find("giftBtn");
            cheapest = price;
        }
    }
    return chosen && TapNode(*chosen);
}

// Each shot lines the head nearest to the middle up in the scope, wherever it walks, as the screen shows it.
bool Player::InHunt() {
    std::string whyNot;
    if (const auto trigger = Sight().Aim(Target::From("turnOnFocusBtn"), whyNot)) {
        const Node* head = nullptr;
        Aimer aimer(*trigger, [&]() -> std::optional<Aimer::Sighting> {
            const Sight sight;
            const Vec2 middle = Screen::CanvasSize() / 2;
            const auto heads = sight.Places(Target::From("head"));
            if (!head && !heads.empty())
                head = std::ranges::min(heads, {}, [&](const Sight::Control& c) {
                           return Distance(c.point, middle);
                       }).node;
            const auto it = std::ranges::find(heads, head, &Sight::Control::node);
            if (it == heads.end()) return std::nullopt;
            return Aimer::Sighting{it->point, middle};
        });
        hands_.Hold(*trigger, [&] { return aimer.Next(); });
        return true;
    }
    // The contest counts once entered; the match plays on until it ends, and then the player leaves.
    Tap("backPvPBtn");
    return true;
}

// Waits as a player would, longer each time that nothing turns up.
void Player::Idle() {
    const double seconds = kIdleSeconds[std::min<std::size_t>(idleRound_++, kIdleSeconds.size() - 1)];
    session_.RunFor(seconds, [this] { return session_.HasContentFaults(); });
}

bool Player::IsTrying() {
    if (errand_.empty() || IsDone(errand_)) return false;
    if (looksOnScreen_++ < kLooksBeforeGivingUpOnAScreen) return true;
    isResting_ = true;
    return false;
}

bool Player::Tap(const char* name) const {
    std::string whyNot;
    const auto point = Sight().Aim(Target::From(name), whyNot);
    if (point) hands_.Tap(*point);
    return point.has_value();
}

bool Player::TapAny(std::span<const char* const> names) const {
    return std::ranges::any_of(names, [this](const char* name) { return name && Tap(name); });
}

bool Player::TapInTurn(std::span<const char* const> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const char* name = names[(turn_ + i) % names.size()];
        if (name && Tap(name)) {
            turn_ += i + 1;
            return true;
        }
    }
    return false;
}

bool Player::TapNode(const Node& node) const {
    std::string whyNot;
    const auto point = Sight().Aim(Target{node.Path()}, whyNot);
    if (point) hands_.Tap(*point);
    return point.has_value();
}

bool Player::FillSlider() const {
    const auto sliders = Sight().Places(Target::From("paper/slider"));
    if (sliders.empty()) return false;
    const Vec2 from = sliders.front().point;
    const Vec2 to{Screen::CanvasSize().x - 1, from.y};  // beyond its end, which is as far as it goes
    hands_.Drag(from, [to] { return to; });
    return true;
}

bool Player::ChooseAmount() const {
    Node* panel = Stage::Root().Find("buyResourcePanel");
    Node* price = panel && panel->Find("buyBtn") ? panel->Find("buyBtn")->Find("price") : nullptr;
    Node* gold = Stage::Root().Find("goldView");
    if (!price || !gold || !Shows("buyResourcePanel/paper/slider")) return false;
    if (ReadAmount(ShownTextUnder(*price)) == 0) return FillSlider();
    return ReadAmount(ShownTextUnder(*price)) > ReadAmount(ShownTextUnder(*gold)) &&
           Tap("buyResourcePanel/paper/minusBtn");
}

bool Player::PanToFactories() const {
    // A stroke takes the map at most a screen's width: a far factory takes a few.
    constexpr int kStrokes = 6;
    const Target bubble = Target::From("uICanvas/productCapacityObj");
    const auto bubbles = Sight().Places(bubble);
    if (bubbles.empty()) return false;
    const Vec2 middle = Screen::CanvasSize() / 2;
    const Node* nearest = std::ranges::min_element(bubbles, {}, [&](const Sight::Control& at) {
                              return Distance(at.point, middle);
                          })->node;
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        Aimer aimer(middle, [&]() -> std::optional<Aimer::Sighting> {
            const auto places = Sight().Places(bubble);
            const auto it = std::ranges::find(places, nearest, &Sight::Control::node);
            if (it == places.end()) return std::nullopt;
            return Aimer::Sighting{it->point, middle};
        });
        hands_.Hold(middle, [&] { return aimer.Next(); });
        if (aimer.GetOutcome() == Aimer::Outcome::Held) return true;
        if (aimer.GetOutcome() == Aimer::Outcome::Lost) return false;
    }
    return false;
}

Node* Player::Nearest(std::string_view prefix, std::string_view child) const {
    const Vec2 middle = Screen::CanvasSize() / 2;
    Node* nearest = nullptr;
    float distance = 0;
    Visit(Stage::Root(), [&](Node& node) {
        // A marker's name is its kind and its number; the kind's parent shares the prefix.
        const std::string_view name = node.Name();
        const bool isMarker =
            name.size() > prefix.size() && name.starts_with(prefix) &&
            std::ranges::all_of(name.substr(prefix.size()), [](char c) { return c >= '0' && c <= '9'; });
        if (!isMarker || !node.Find(child) || triedSpots_.contains(node.Path())) return;
        const float from = Distance(Screen::FromWorld(node.WorldPosition()), middle);
        if (!nearest || from < distance) {
            nearest = &node;
            distance = from;
        }
    });
    return nearest;
}

void Player::Note(const std::string& event) const { fmt::print("story: {} at {}\n", event, Clock(Device::Uptime())); }

}  // namespace

bool PlayStory(Session& session, const Hands& hands, int chapters, std::string& whyNot) {
    return Player(session, hands).Play(chapters, whyNot);
}

}  // namespace wk::pilot
