/*
 * Compares the version stored with the player to that of the app and, when they differ, lights the
 * red dot and offers diamonds in the news dialog. A claim pays, stores the current version and so
 * ends the offer.
 */
#include "remote/news/news_control.hpp"

#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "engine/platform/device.hpp"
#include "remote/news/update_news_dialog.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/settings/setting_dialog.hpp"

namespace wk {
namespace {

constexpr char kNewPlayer[] = "unknow";
constexpr char kBonusColor[] = "35853C";
constexpr int kFlyingDiamonds = 15;

std::string& LastVer() { return UserAssetManager::Instance->data.lastVer; }
// Only equality is tested, so an older app version counts as unseen too. The new player's mark
// never does.
bool HasUnseenUpdate() { return LastVer() != kNewPlayer && LastVer() != Device::AppVersion(); }

void UpdateRedDot() {
    Dialog::SettingDialogI->notiControl.SetNoteValue(SettingDialog::kNewsNote, HasUnseenUpdate() ? 1 : 0);
}

}  // namespace

void NewsControl::OnCreate() {
    Dialog::SettingDialogI->newsBtn->onClick.Set(this, [this] { OpenNewsDialog(); });
}

void NewsControl::InitNew() {
    // A negative amount from the tables becomes 0, so -5 does not turn the reward into a charge.
    diamond = std::max(PullSourceManager::diamondUpdateVer, 0);
    // A new player starts at the current version unpaid; their first reward comes with the next
    // change of version.
    if (LastVer() == kNewPlayer) LastVer() = Device::AppVersion();
    UpdateRedDot();
}

void NewsControl::OpenNewsDialog() {
    Dialog::Instance->OpenUpdateNewsDialog(WhileAlive(this, [this] { SetupNewsDialog(); }));
}

void NewsControl::SetupNewsDialog() {
    UpdateNewsDialog& dialog = *Dialog::UpdateNewsDialogI;
    dialog.noticeTextContent->SetText("version anno", "change log update");
    dialog.ShowRewardBtn(HasUnseenUpdate());
    if (!HasUnseenUpdate()) return;
    dialog.noticeTextContent->AddText({"version anno", "bonus reward", {diamond.DisplayNumber()}, "\n\n", kBonusColor});
    dialog.getRewardNoticeTextBtn->price->SetText(diamond.DisplayNumber());
    dialog.getRewardNoticeTextBtn->onClick.Set(this, [this] { ClaimReward(); });
}

void NewsControl::ClaimReward() const {
    const Vec2 from = Dialog::UpdateNewsDialogI->getRewardNoticeTextBtn->node().WorldPosition();
    MoneyEffect::Instance->PlayMoneyEffect({CurrencyType::diamond, diamond}, from, kFlyingDiamonds);
    // Stored before UpdateRedDot, which reads it; the other way round the dot would stay lit.
    LastVer() = Device::AppVersion();
    UpdateRedDot();
    Dialog::Instance->OnClickCloseDialog();
}

}  // namespace wk
