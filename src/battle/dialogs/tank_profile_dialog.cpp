/*
 * Shows the stats of a heavy tank or of a soldier kind in one shared dialog. OnBuild creates
 * enough rows for a tank, and each SetupDialog overload first sets the size and number of visible
 * rows, then writes labels and values by row index. Since either kind may have been shown before,
 * every visible row gets both its label and its value again.
 */
#include "battle/dialogs/tank_profile_dialog.hpp"

#include <fmt/format.h>

#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// Rows start kRowPitch apart and are 8 shorter than that. The tank's last, row 16, starts at 250 +
// 16 * 86 = 1626 and ends at 1704; the soldier's last, row 6, ends at 844. The two heights below
// have to leave room for this, so adding a row means checking them too.
constexpr float kRowPitch = 86;
constexpr float kTop = 250;
constexpr Vec2 kTankSize{1060, 1880};
constexpr Vec2 kSoldierSize{1060, 1120};

std::string Percent(auto value) { return fmt::format("{}%", value); }

// The tables keep the English name as the key of its word.
std::string NameOf(const std::string& nameArmy) { return TableName(nameArmy); }

}  // namespace

void Dialog::OpenArmyProfileDialog(const HeavyTanksStats& stats) {
    PlayClick();
    // The stats are copied into the callback, so the caller's object need not outlive this call.
    OpenDialog({TankProfileDialogI, [stats] { TankProfileDialogI->SetupDialog(stats); }});
}

void Dialog::OpenArmyProfileDialog(const SoldierStats& stats) {
    PlaySound("sfx_pave");
    OpenDialog({TankProfileDialogI, [stats] { TankProfileDialogI->SetupDialog(stats); }});
}

std::string_view TankProfileDialog::RarityName(int rareLevel) {
    // Negative levels count as the lowest rarity.
    return rareLevel <= 0 ? "R" : rareLevel == 1 ? "SR" : "SSR";
}

void TankProfileDialog::OnBuild() {
    const kit::DialogFrame frame = BuildFrame("TankProfileDialog", kTankSize, {.title = {"army profile", "title"}});
    root = frame.root;
    Node& stage = kit::Panel(frame.body, "stage", at::TopBand(24, 200, 300), kit::Surface::Groove).node();
    avatar = kit::Picture(stage, "avatar", at::Fill(8));
    rows = frame.body.AddChild("rows", at::Fill());
    for (int row = 0; row < kRows; ++row) {
        const Placement band = at::TopBand(kTop + ToFloat(row) * kRowPitch, kRowPitch - 8, 30);
        Node& line =
            kit::Panel(*rows, fmt::format("row{}", row), band, row % 2 ? kit::Surface::Groove : kit::Surface::Row)
                .node();
        rowObjs[row] = line;
        detailNameTexts[row] = kit::Words(line, "name", at::Left(250, 0, 440, 70), kit::Ink(40).Left());
        detailValueTexts[row] = kit::Label(line, "value", at::Right(-230, 0, 400, 70), kit::Ink(42).Right());
    }
}

// Rows past the count are hidden but keep their old text. The count must not exceed kRows.
void TankProfileDialog::ShowRows(Vec2 size, int count) {
    root->SetSize(size);
    for (int row = 0; row < kRows; ++row) rowObjs[row]->SetActive(row < count);
}

// The key is looked up in the "army profile" words, while the value is shown as it stands,
// untranslated.
void TankProfileDialog::SetRow(int row, std::string_view key, const std::string& value) {
    detailNameTexts[row]->SetText("army profile", std::string(key));
    detailValueTexts[row]->SetLiteral(value);
}

void TankProfileDialog::SetupDialog(const HeavyTanksStats& s) {
    ShowRows(kTankSize, kRows);
    avatar->sprite = LoadSource::HeavyTanksAvaN(s.id);
    SetRow(0, "name", NameOf(s.nameArmy));
    // Writes the label only; the value follows separately because it is a word from another table.
    // An effect type with no word there leaves the value blank.
    SetRow(1, "type", "");
    detailValueTexts[1]->SetLiteral(
        LanguageManager::GetWord("tank details", "type effect " + std::to_string(s.typeEffect)).value_or(""));
    SetRow(2, "rarity level", std::string(RarityName(s.rareLevel)));
    // Attack, defense and health are shown with buffs applied, the other stats as they stand in
    // the passed object.
    SetRow(3, "attack", std::to_string(s.DamageAfterBuff()));
    SetRow(4, "defense", std::to_string(s.DefAfterBuff()));
    SetRow(5, "health", std::to_string(s.HpAfterBuff()));
    SetRow(6, "attack speed", std::to_string(s.attackSpeed));
    SetRow(7, "attack range", std::to_string(s.attackRange));
    SetRow(8, "bullet speed", std::to_string(s.bulletSpeed));
    SetRow(9, "resistance rate", Percent(s.resistanceRate));
    SetRow(10, "lifesteal", std::to_string(s.lifeSteal));
    SetRow(11, "dodge rate", Percent(s.dodgeRate));
    SetRow(12, "critical damage", Percent(Master::FloatText(s.critCoeff)));
    SetRow(13, "critical rate", Percent(s.critRate));
    SetRow(14, "action speed", std::to_string(s.actionSpeed));
    SetRow(15, "armor break", Master::FloatText(s.armorBreakCoeff));
    SetRow(16, "armor break rate", Percent(s.armorBreakRate));
}

void TankProfileDialog::SetupDialog(const SoldierStats& s) {
    // A soldier's rows have their own order, so an index means something else here than for a
    // tank: row 2 is attack speed, not rarity.
    ShowRows(kSoldierSize, kSoldierRows);
    avatar->sprite = LoadSource::AvaSoliders(s.id);
    SetRow(0, "name", NameOf(s.nameArmy));
    SetRow(1, "attack", std::to_string(s.DamageAfterBuff()));
    SetRow(2, "attack speed", std::to_string(s.attackSpeed));
    SetRow(3, "attack range", std::to_string(s.attackRange));
    SetRow(4, "bullet speed", std::to_string(s.bulletSpeed));
    SetRow(5, "critical damage", Percent(Master::FloatText(s.critCoeff)));
    SetRow(6, "critical rate", Percent(s.critRate));
}

}  // namespace wk
