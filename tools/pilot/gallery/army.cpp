// The new-army greeting: one soldier kind, two in a row, and a tank with its bonus. Below, every soldier and tank at
// the sizes of their avatars, to be told apart at a glance.
#include <fmt/format.h>

#include "battle/cards/get_army_panel.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/text/language_manager.hpp"
#include "pilot/gallery.hpp"
#include "ui/kit/kit.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "ui/top_bar/information_control.hpp"

namespace wk::pilot {
namespace {

const GalleryPage page("army", [](Node& root) {
    Node& canvas = kit::ScreenCanvas(root, "Army", Layer::SceneInterface);
    kit::Solid(canvas, "ground", at::Fill(), palette::kSand);
    root.AddChild("Panels").Add<FullSizePanelManager>();
    root.AddChild("InformationControl").Add<InformationControl>();
    const GalleryKey keys[] = {
        {"soldier", [] { GetArmyPanel::Instance->ShowArmy(ShowedCardData(2)); }},
        {"two",
         [] {
             GetArmyPanel::Instance->ShowArmy(ShowedCardData(1));
             GetArmyPanel::Instance->ShowArmy(std::vector{ShowedCardData(4)});
         }},
        {"tank", [] { GetArmyPanel::Instance->ShowArmy(ShowedCardData(7, true)); }},
        {"russian", [] { LanguageManager::Instance->LoadLanguage("Russian"); }},
    };
    constexpr int kKinds = 9;
    const struct {
        float y, side;
        Sprite (*picture)(int);
    } rows[] = {{520, 128, LoadSource::AvaSoliders},
                {380, 128, LoadSource::HeavyTanksAvaN},
                {260, 96, LoadSource::HeavyTanksAvaS}};
    for (const auto& row : rows)
        for (int id = 0; id < kKinds; ++id)
            kit::Picture(canvas, fmt::format("kind{}", id),
                         at::Bottom((ToFloat(id) - 4) * 136, row.y, row.side, row.side))
                .sprite = row.picture(id);
    AddKeyColumn(canvas, keys);
});

}  // namespace
}  // namespace wk::pilot
