/*
 * Writes a construction's name, or its name and level, on a pill that is resized to fit the text.
 */
#include "city/buildings/name_plate.hpp"

#include <fmt/format.h>

#include "city/buildings/construction_manager.hpp"
#include "ui/kit/basics.hpp"

namespace wk {
namespace {

constexpr float kFontSize = 44;  // still readable at the widest view
constexpr Vec2 kPadding{48, 24};

}  // namespace

void NamePlate::OnBuild() {
    // The plate takes no taps, so it does not block what lies under it.
    kit::Panel(node(), "plate", at::Fill(), kit::Surface::Pill).raycastTarget = false;
    text = kit::Label(node(), "text", at::Fill(), kit::Outlined(kFontSize));
}

void NamePlate::SetNameText(std::string_view name) {
    text->SetLiteral(name);
    // Measured after the text is set. A text 200 wide gives a plate of 248 by 68.
    node().SetSize(Vec2{text->PreferredWidth(), kFontSize} + kPadding);
}

void NamePlate::ShowLevelOf(ConstructionType construction) {
    SetNameText(fmt::format("{} ({})", ConstructionManager::NameConstruction(construction),
                            ConstructionManager::LevelWord(ConstructionManager::LevelConstruction(construction))));
}

}  // namespace wk
