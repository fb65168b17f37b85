/*
 * Runs the VIP panel: level and progress, benefits that can be paged by level, and the daily and
 * level chests. Changes in user data and in the day clock arrive as events and redraw the part
 * they concern. What waits goes through UpdateNotes into the notes, whose watchers then switch the
 * chests' looks. A tap on a chest opens a reward view, and only the claim button in it executes
 * the claim and refreshes the notes.
 */
#include "missions/vip/vip_panel_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "chat/profile/user_profile_dialog.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/buildings/swinging_icon.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/vip/claim_vip_rewards.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

constexpr char kWaitingNote[] = "vip";
constexpr char kDailyNote[] = "vip daily reward";
constexpr char kLevelNote[] = "vip reward";
constexpr int kFirstGoldLevel = 7;
constexpr NoticeSpot kChestDot{{-225, 210}};

const UserAssetData& Player() { return UserAssetManager::Instance->data; }
// Keeps the level within 0 and vipMax, since it serves as a row index and picks a number picture.
int Level() { return std::clamp(Player().vip, 0, UserAssetManager::vipMax); }
const std::vector<VIPReward>& Rows() { return PullSourceManager::commonData.vipRewardStats; }

bool IsNewAt(int level, int buffId) {
    // Looks for the buff among those of the level before. Only the id counts, so a buff that
    // merely grows stronger is not new, and at level 0 nothing is.
    return level > 0 && std::ranges::count(Rows().at(level - 1).buffsStats, buffId, &BuffStats::id) == 0;
}

}  // namespace

// Level 6 still has the silver medal, 7 the gold one.
Sprite VipPanelManager::MedalOf(int vip) { return LoadSource::VipMedal(vip >= kFirstGoldLevel); }

void VipPanelManager::ShowLevel(Image& medal, Image& number, int vip) {
    vip = std::clamp(vip, 0, UserAssetManager::vipMax);
    medal.sprite = MedalOf(vip);
    number.sprite = LoadSource::VipNumber(vip);
}

void VipPanelManager::OnCreate() {
    notiControl.AddNote(kWaitingNote);
    // Both chests' notes hang under the waiting note, so one dot elsewhere, such as VipMark's, can
    // stand for the two together.
    notiControl.AddNote(kDailyNote, {kWaitingNote});
    notiControl.AddNote(kLevelNote, {kWaitingNote});
    notiControl.Watch(kDailyNote, this, [this](int value) { SetVipDailyRewardState(value != 0); });
    notiControl.Watch(kLevelNote, this, [this](int value) { SetVipRewardChestState(value != 0); });

    WorldClockManager::OnDayClockChangeTime.Add(this, [this](int time) { OnDayTimeChange(time); });
    WorldClockManager::OnEndDay.Add(this, [this] { UpdateNotes(); });
    UserAssetManager::OnVipUpLevel.Add(this, [this] { UpdateVip(); });
    UserAssetManager::OnVipPointChange.Add(this, [this] { UpdateVipProgress(); });

    dailyRewardBtn->onClick.Add(this, [this] { OnClickVipDailyReward(); });
    vipRewardBtn->onClick.Add(this, [this] { OnClickVipReward(); });
    for (const int step : {-1, 1})
        nextVipBenefitBtn[step > 0]->onClick.Add(this, [this, step] {
            PlaySound("vip_page");
            DisplayVipBenefit(currentBenefitView + step);
        });
}

void VipPanelManager::OnStart() {
    // The events tell of changes only, so everything is drawn once from the present state.
    UpdateVip();
    UpdateVipProgress();
    OnDayTimeChange(WorldClockManager::Instance->dayClock.CurrentTime());
}

void VipPanelManager::ShowWaitingOn(Node& element, NoticeSpot spot) { notiControl.ShowOn(kWaitingNote, element, spot); }

// The level and its benefits

void VipPanelManager::UpdateVip() {
    vipNumberImage->sprite = LoadSource::VipNumber(Level());
    vipNumberBgImage->sprite = MedalOf(Level());
    // A level gained while the player is looking at another page brings the view back to their own
    // level.
    DisplayVipBenefit(Level());
    UpdateGetVipRewardText();
}

void VipPanelManager::UpdateVipProgress() const {
    const bool isTop = Level() == UserAssetManager::vipMax;
    vipProgress->SetActive(!isTop);
    topLevelText->SetActive(isTop);
    // At the top there is no next level, so neither the points needed nor a picture for Level() +
    // 1 may be asked for.
    if (isTop) return;
    const int points = Player().currentVipPoint;
    const int needed = UserAssetManager::VipPointToUpVip();
    // Both are made floats before dividing; as integers, 150 of 200 would give 0 instead of 0.75.
    vipProgressImage->SetFraction(ToFloat(points) / ToFloat(needed));
    vipProgressText->SetText("vip", "progress", {std::to_string(points), std::to_string(needed)});
    nextVipImage->sprite = LoadSource::VipNumber(Level() + 1);
}

void VipPanelManager::DisplayVipBenefit(int vipOrder) {
    currentBenefitView = vipOrder;
    nextVipBenefitBtn[0]->SetActive(vipOrder > 0);
    nextVipBenefitBtn[1]->SetActive(vipOrder < UserAssetManager::vipMax);
    vipBenefitText->SetText("vip", "benefits", {std::to_string(vipOrder + 1)});

    const std::vector<BuffStats>& buffs = Rows().at(vipOrder).buffsStats;
    for (std::size_t i = 0; i < benefitLines.size(); ++i) {
        const BenefitLine& line = benefitLines[i];
        const Buff* buff = i < buffs.size() ? BuffManager::GetBuff(buffs[i].id) : nullptr;
        // Just the first slot after the last buff is vacant. With three buffs below the top level,
        // slots 0 to 2 show them, slot 3 is vacant and later ones are hidden; at the top level
        // slot 3 is hidden too. Buffs beyond the number of slots are not shown.
        const bool isVacant = i == buffs.size() && vipOrder < UserAssetManager::vipMax;
        line.vipBenefitDesObj->SetActive(buff != nullptr);
        line.vacantObj->SetActive(isVacant);
        // A slot with nothing to say is not shown at all: an empty well reads as a fault.
        line.vipBenefitDesObj->Parent()->SetActive(buff || isVacant);
        // Past this point buff is read, and it is null for the vacant and hidden slots.
        if (!buff) continue;
        const std::string value =
            fmt::format(" <color=#5BFB59>({}{})</color>", Master::FloatText(buffs[i].buffValue), buff->param);
        line.vipBenefitDesText->SetText("buff", fmt::format("des buff {}", buff->id));
        // Adds the value behind the description, so it has to follow SetText, which puts in the
        // new line's text.
        line.vipBenefitDesText->AddText({"general", "blank text", {value}});
        line.newObj->SetActive(IsNewAt(vipOrder, buff->id));
    }
}

// The chests

void VipPanelManager::UpdateNotes() {
    // The flags say that nothing is left to take, so each is turned round to get a note of 1 for a
    // waiting reward and 0 for none.
    notiControl.SetNoteValue(kDailyNote, !Player().isGetVipDailyReward);
    notiControl.SetNoteValue(kLevelNote, !Player().isGetVipReward);
    // The profile counts them too, up to the city's avatar.
    UserProfileDialog::notiControl.SetNoteValue(UserProfileDialog::kVipDailyRewardNote, !Player().isGetVipDailyReward);
    UserProfileDialog::notiControl.SetNoteValue(UserProfileDialog::kVipRewardNote, !Player().isGetVipReward);
}

void VipPanelManager::UpdateGetVipRewardText() {
    getVipRewardText->SetActive(Level() < UserAssetManager::vipMax);
    // The index counts from 0 and the levels in the text from 1: with no reward claimed yet, the
    // text names level 1.
    getVipRewardText->SetText("vip", "level reward", {std::to_string(Player().currentVipReward + 1)});
    // Level-ups and claims of the level reward both come through here, which is how they reach the
    // dots.
    UpdateNotes();
}

void VipPanelManager::SetVipRewardChestState(bool hasReward) const {
    if (hasReward) {
        NoticeEffectManager::Instance->SetNoticeIcon(*vipRewardBg, kChestDot);
        rewardChestSwing->AnimNoticeIcon();
    } else {
        NoticeEffectManager::Instance->SetOffNoticeIcon(*vipRewardBg);
        rewardChestSwing->StopAnimNoticeIcon();
    }
    // Set in both cases, since the chest depends on the rewards left and not on the one waiting.
    // With ten rows, index 9 still has a reward to come and index 10 has none.
    vipRewardBtn->face->sprite = LoadSource::VipChest(Player().currentVipReward >= std::ssize(Rows()));
}

void VipPanelManager::SetVipDailyRewardState(bool hasReward) const {
    if (hasReward)
        NoticeEffectManager::Instance->SetHighlight(dailyRewardBtn->node());
    else
        NoticeEffectManager::Instance->SetOffHighlight(dailyRewardBtn->node());
    // The countdown to the next reward shows only while there is nothing to take today.
    dailyRewardText->SetActive(!hasReward);
    dailyRewardBtn->face->sprite = LoadSource::Chest(!hasReward);
}

void VipPanelManager::OnDayTimeChange(int time) const {
    // Written also while the text is hidden, so the time is already right when the reward is taken
    // and the text appears.
    dailyRewardText->SetText("vip", "next daily", {Master::ConvertSecond(time)});
}

void VipPanelManager::OnClickVipReward() {
    // Only maxed stops here. While the reward is locked, the view still opens to show the cards,
    // and offer then leaves it without a claim button.
    if (Check(ClaimVipReward{}).kind == Refusal::maxed) return;  // every level's reward is taken
    const auto offer = [this] {
        if (Check(ClaimVipReward{})) return;
        Dialog::CardPackageViewDialogI->SetNormalBtnClaim();
        Dialog::CardPackageViewDialogI->normalBtn->onClick.Set(this, [this] {
            // The view closes before Execute, which shows the cards in a panel of its own.
            Dialog::Instance->OnClickCloseDialog();
            Execute(ClaimVipReward{});
            // The claim has moved currentVipReward on, so the text, the dots and the chest are
            // drawn again.
            UpdateGetVipRewardText();
        });
    };
    Dialog::Instance->OpenCardPackageView(VipLevelRewardCards(), CardPackageViewDialog::RewardTexts(),
                                          WhileAlive(this, offer));
}

void VipPanelManager::OnClickVipDailyReward() {
    const auto offer = [this] {
        // A reward already taken today can still be looked at, but the claim action is not set.
        if (Check(ClaimVipDailyReward{})) return;
        Dialog::RewardViewDialogI->normalBtn->SetActive(true);
        Dialog::RewardViewDialogI->normalBtn->onClick.Set(this, [this] {
            Dialog::Instance->OnClickCloseDialog();
            // Relies on the reward view keeping its cards after the close above, because the claim
            // takes them from there.
            Execute(ClaimVipDailyReward{});
            UpdateNotes();
        });
    };
    Dialog::Instance->OpenRewardViewDialog(VipDailyRewardCards(), CardPackageViewDialog::RewardTexts(),
                                           WhileAlive(this, offer));
}

}  // namespace wk
