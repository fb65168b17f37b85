/*
 * Builds the fixed node tree of the page: a heading with the auto-use switch, a board with one
 * slot for each rarity, and a scrolling store below it. OnBuild makes the heading, then BuildSlots
 * and BuildStore fill in the rest and keep references to the nodes that change later. Whatever
 * depends on the engine's cards stays blank here, so building needs only the card type.
 */
#include <fmt/format.h>

#include "city/tech/panel_store_tech.hpp"
#include "engine/canvas/canvas.hpp"
#include "foundation/assets/load_source.hpp"
#include "ui/kit/kit.hpp"
#include "ui/widgets/grid_control_size.hpp"

namespace wk {
namespace {

// The size after scaling. Slots and grid rows are both measured with it, so a new kCardScale
// resizes them together.
constexpr Vec2 kCardSize = CardObj::kSize * PanelStoreTech::kCardScale;

}  // namespace

void PanelStoreTech::OnBuild() {
    kit::Words(node(), "nameText", at::TopLeft(290, -74, 500, 90), kit::Ink(60).Left(),
               {"item card", fmt::format("name tech card {}", Index(techType))});
    kit::Words(node(), "autoLabel", at::TopRight(-415, -74, 320, 100), kit::Ink(38).Right().Wrapped(),
               {"item store", "auto use"});
    autoToggle = kit::Switch(node(), "autoToggle", at::TopRight(-130, -74));
    BuildSlots();
    BuildStore();
}

void PanelStoreTech::BuildSlots() {
    Node& board = kit::Panel(node(), "running", at::TopBand(136, 610, 24), kit::Surface::Steel).node();
    // Neither this text nor the next gets any words here, since both depend on the cards that run.
    totalRunningTechDes = kit::Words(board, "totalRunningTechDes", at::TopLeft(386, -66, 700, 70),
                                     kit::Outlined(46).Left().Tinted(palette::kGold));
    maxValueTech = kit::Words(board, "maxValueTech", at::TopRight(-186, -66, 300, 70),
                              kit::Outlined(36).Right().Tinted(palette::kSky));

    for (const LevelCard rarity : kEnumValues<LevelCard>) {
        const int level = Index(rarity);
        // Levels 0, 1 and 2 land at -346, 0 and 346, which centres the row on the middle rarity.
        const Placement place = at::Bottom(ToFloat(level - 1) * 346, 258, kCardSize.x + 24, kCardSize.y + 24);
        Node& slot = kit::Panel(board, fmt::format("slot{}", level), place, kit::Surface::Well).node();
        Image& ghost = kit::Picture(slot, "ghost", at::Centre(0, 50, 190, 190));
        ghost.sprite = LoadSource::TechSprite(techType, rarity);
        ghost.color.a = 0.3f;
        kit::Words(slot, "rarity", at::BottomBand(50, 100, 20),
                   kit::Outlined(38).Wrapped().Tinted(Lerp(LoadSource::cardLevelColor[level], kWhite, 0.5f)),
                   {"item store", fmt::format("slot {}", level)});

        // Both arrays are indexed by rarity like the engine's own, so one level finds the slot's
        // mark and its card.
        activeImage[level] = kit::Picture(slot, "activeImage", at::Fill(-22), "Store/running").node();
        currentCard[level] = slot.AddChild("currentCard").Add<TechCardObj>();
        currentCard[level]->node().SetScale(kCardScale);
    }
}

void PanelStoreTech::BuildStore() {
    kit::Words(node(), "storeTitle", at::TopBand(760, 66, 40), kit::Ink(44).Left(), {"item store", "stored cards"});
    Node& shelf = kit::Panel(node(), "shelf", at::Fill(24, 834, 24, 24), kit::Surface::Groove).node();

    // A common parent, so that picture and hint can be shown or hidden together.
    emptyStore = shelf.AddChild("emptyStore");
    kit::Picture(*emptyStore, "picture", at::Centre(0, 90, 360, 300), "Store/empty");
    kit::Words(*emptyStore, "hint", at::Centre(0, -150, 760, 150), kit::Prose().Tinted(palette::kBrown),
               {"item store", "no cards"});

    Node& window = shelf.AddChild("stored", at::Fill(0, 6, 0, 6));
    window.Add<Clip>();
    Node& content = window.AddChild("content", at::TopBand(0, 0).Pivot(0.5f, 1));
    window.Add<ScrollView>(Axis::Vertical).content = content;
    storedTechScroll = content.Add<GridControlSize>();
    storedTechScroll->numberOfItemInRow = 3;
    storedTechScroll->heightItem = kCardSize.y;
    storedTechScroll->spaceOfRow = 30;
    storedTechScroll->topDistance = storedTechScroll->botDistance = 30;
    // The three columns stand at 0.18, 0.50 and 0.82 of the width, symmetric about the middle.
    // Another number of items in a row needs other anchors.
    storedTechScroll->anchorsLeft = 0.18f;
    storedTechScroll->anchorsSpace = 0.32f;
}

}  // namespace wk
