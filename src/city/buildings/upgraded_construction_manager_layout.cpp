/*
 * Builds the scrolling tree of constructions from the kSlots table. Each slot becomes a card
 * placed by its tier and column, and a card with a requirement is joined by pipes to the card it
 * depends on. The order of kSlots becomes the order of listUpgradeLvTw, and so the index that
 * GetIndexConstruction returns.
 */
#include "city/buildings/construction_picture.hpp"
#include "city/buildings/construction_requirements.hpp"
#include "city/buildings/upgraded_construction_manager.hpp"
#include "engine/canvas/canvas.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

struct Column {
    float x;
    float width;
};
// x is the column's centre. Left and right together span the branch, -450 to 540, with 26 between
// them; the strip left of -450 is free for the trunk at -500.
constexpr Column kRoot{0, 1080};
constexpr Column kBranch{45, 990};
constexpr Column kLeft{-209, 482};
constexpr Column kRight{299, 482};

struct Slot {
    ConstructionType construction;
    int tier;
    Column column;
};
constexpr auto kSlots = std::to_array<Slot>({
    {BuildingType::MainBuilding, 0, kRoot},
    {BuildingType::Barrack, 1, kBranch},
    {ResourceHouseType::Security, 2, kLeft},
    {ResourceHouseType::Barrier, 2, kRight},
    {BuildingType::TechCenter, 3, kBranch},
    {ResourceHouseType::Turbine, 4, kLeft},
    {ResourceHouseType::Garage, 4, kRight},
    {ResourceHouseType::House, 5, kBranch},
    {ResourceHouseType::Hospital, 6, kLeft},
    {BuildingType::Benefit, 6, kRight},
    {BuildingType::Gift, 7, kLeft},
    {BuildingType::Survivor, 7, kRight},
});
// The root alone has no requirement, so the table holds one slot more than there are requirements.
// A requirement added without a slot stops the build.
static_assert(kSlots.size() == kConstructionRequirements.size() + 1);

// Eight tiers of 450 take 3600. The last card is centred at 3375 and ends at 3567, which leaves 44
// below it.
constexpr float kContentHeight = 3611;
constexpr float kCardHeight = 384;
constexpr float kTrunkX = -500;

// Straight runs between the points, which are measured from the top of the content.
void AddPipe(Node& parent, std::initializer_list<Vec2> points) {
    constexpr float kThickness = 16;
    for (auto from = points.begin(), to = from + 1; to != points.end(); ++from, ++to) {
        const Vec2 middle = (*from + *to) / 2;
        // The added thickness carries each run half a thickness past its ends, so corners close
        // without a notch.
        const Vec2 size{std::abs(to->x - from->x) + kThickness, std::abs(to->y - from->y) + kThickness};
        kit::Solid(parent, "pipe", at::Top(middle.x, middle.y, size.x, size.y), palette::kBrown);
    }
}

// From a card's requirement to the card.
void AddLink(Node& parent, Vec2 from, Vec2 to, bool isFromRoot) {
    // From y -675 to -1125 the crossing lies at -900, in the gap between the two tiers' cards.
    // Links from the root go down the trunk instead, clear of the cards between.
    const float between = (from.y + to.y) / 2;
    if (isFromRoot)
        AddPipe(parent, {{kTrunkX, from.y}, {kTrunkX, to.y}, to});
    else
        AddPipe(parent, {from, {from.x, between}, {to.x, between}, to});
}

}  // namespace

void UpgradedConstructionManager::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"building", "list title"}});
    Node& view = frame.body.AddChild("list", at::Fill(8));
    view.Add<Clip>();
    list = view.Add<ScrollView>();
    list->content = view.AddChild("contentUpgrade", at::TopBand(0, kContentHeight));

    // Pipes run to the cards' centres, so their node is added before the cards, to lie beneath
    // them.
    Node& links = list->content->AddChild("links", at::Fill());
    const auto centreOf = [](const Slot& slot) {
        // Tier 0 is centred at -225 and tier 1 at -675.
        return Vec2{slot.column.x, -(ToFloat(slot.tier) + 0.5f) * kTierHeight};
    };
    for (const Slot& slot : kSlots) {
        const Vec2 centre = centreOf(slot);
        Node& card = list->content->AddChild(ConstructionKey(slot.construction),
                                             at::Top(centre.x, centre.y, slot.column.width, kCardHeight));
        listUpgradeLvTw.emplace_back(card.Add<UpgradeLvTw>(slot.construction, slot.tier));
        if (const auto required = RequirementOf(slot.construction)) {
            // Dereferenced untested, so whatever is required must have a slot of its own.
            const Slot& above = *std::ranges::find(kSlots, *required, &Slot::construction);
            AddLink(links, centreOf(above), centre, above.tier == 0);
        }
    }
}

}  // namespace wk
