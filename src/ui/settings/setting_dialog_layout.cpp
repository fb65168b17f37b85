/*
 * Builds the settings dialog: three option rows stacked from the top of the body, then six menu
 * buttons in pairs beneath them. OnBuild only creates the widgets and keeps references to them;
 * their handlers are attached elsewhere, by the top bar among others. ShowCommunity may be called
 * after that to rearrange the last pair.
 */
#include "ui/kit/kit.hpp"
#include "ui/settings/setting_dialog.hpp"

namespace wk {
namespace {

constexpr float kRowHeight = 128;
// Leaves 16 between rows: they begin at 30, 174 and 318, and the last ends at 446.
constexpr float kRowPitch = 144;
// Half a button is 226 wide, so a pair keeps 24 between its inner edges.
constexpr float kColumn = 238;  // of a menu button's middle, either side

Node& OptionRow(Node& body, int index, const std::string& key, const std::string& icon, float captionWidth) {
    const Placement place = at::TopBand(30 + kRowPitch * ToFloat(index), kRowHeight, 30);
    // The icon's name also names the row's node, so two rows with one icon would share a name.
    Node& row = kit::Panel(body, icon + "Row", place, kit::Surface::Row).node();
    kit::Picture(row, "icon", at::Left(72, 3, 92, 92), "Settings/" + icon);
    kit::Words(row, "caption", at::Left(140, 3, captionWidth, 110).Pivot(0, 0.5f), kit::Ink(46).Left().Wrapped(),
               {"setting", key});
    return row;
}

Slider& VolumeRow(Node& body, int index, const std::string& key) {
    return kit::SliderBar(OptionRow(body, index, key, key, 250), key + "Slider", at::Right(-290, 3, 480, 110));
}

// Two to a line.
KitButton& MenuButton(Node& body, std::string name, int index, ButtonTone tone, std::string_view icon,
                      std::string key) {
    const int line = index / 2;
    const Placement place = at::Top(index % 2 == 0 ? -kColumn : kColumn, -556 - 164 * ToFloat(line), 452, 144);
    KitButton& button = kit::IconButton(body, std::move(name), place, "UI/button_blue");
    button.SetTone(tone);
    button.icon = kit::Picture(button.node(), "icon", at::Left(72, 6, 96, 96), icon);
    button.label = kit::Words(button.node(), "label", at::Fill(128, 6, 20, 18), kit::Outlined(46).Wrapped(),
                              {"setting", std::move(key)});
    return button;
}

}  // namespace

void SettingDialog::OnBuild() {
    Node& body = BuildFrame("SettingDialog", {1060, 1122}, {.title = {"setting", "title"}}).body;
    // InformationControl picks these by kMusic and kSound, so the order has to agree with those
    // constants.
    soundSlider = {VolumeRow(body, 0, "music"), VolumeRow(body, 1, "sound")};
    inforFactoryToggle =
        kit::Switch(OptionRow(body, 2, "building info", "info", 540), "inforFactoryToggle", at::Right(-125, 3));

    languageBtn = MenuButton(body, "languageBtn", 0, ButtonTone::Blue, "Settings/language", "language");
    loginBtn = MenuButton(body, "loginBtn", 1, ButtonTone::Blue, "Settings/account", "account");
    newsBtn = MenuButton(body, "newsBtn", 2, ButtonTone::Green, "Settings/news", "news");
    redeemBtn = MenuButton(body, "redeemBtn", 3, ButtonTone::Green, "Icon/gift", "gift code");
    feedBackBtn = MenuButton(body, "feedBackBtn", 4, ButtonTone::Gold, "Settings/honour", "honour");
    aboutUsBtn = MenuButton(body, "aboutUsBtn", 5, ButtonTone::Gold, "Settings/community", "community");
}

// Alone on its line, the honour button takes the middle.
void SettingDialog::ShowCommunity(bool hasPage) {
    aboutUsBtn->SetActive(hasPage);
    // It was built with index 4, in the left column, so -kColumn puts it back once there is a
    // page.
    feedBackBtn->node().placement.position.x = hasPage ? -kColumn : 0;
}

}  // namespace wk
