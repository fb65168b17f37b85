/*
 * Keeps the player's companions and turns them into buffs, experience and awards. A player action
 * raises a counter and checks it at once; a full counter opens an award, whose card ends in
 * AddBeauty. New copies and gifts both lead to AddExpForBeauty, which raises levels and refreshes
 * the buff. All lasting state is in data, and events tell the rest of the game about each change.
 * Buffs are written again when the buff manager starts, and date turns are restored on return to
 * the game.
 */
#include "companions/collection/beauty_data_manager.hpp"

#include "chat/connection/photon_chat_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/scene/main_menu_control.hpp"
#include "companions/data/beauty_card.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

// In table order.
std::vector<int> IdsWhere(const auto& matches) {
    std::vector<int> ids;
    for (const BeautyStats& stats : PullSourceManager::commonData.listBeautiesStats)
        if (matches(stats)) ids.push_back(stats.id);
    return ids;
}

// A pulled record may hold any level or tier.
int OneMore(int count) { return SaturateToInt(std::int64_t{std::max(count, 0)} + 1); }

}  // namespace

// Level and tier weigh the same: level 3 with tier 2 gives defaultCoeff plus 5 times
// increaseValue. Negative counts are taken as 0, and the sum is made in 64 bits before it is
// capped to an int.
float BeautyData::GetAttribute() const {
    const BeautyStats* stats = BeautyCard::FindStats(id);
    const int steps = SaturateToInt(std::int64_t{std::max(level, 0)} + std::max(tier, 0));
    return stats ? stats->defaultCoeff + stats->increaseValue * ToFloat(steps) : 0;
}

// The companion's name is the key of her share in the buff. An unknown companion or buff changes
// nothing.
void BeautyData::SetBuff() const {
    const BeautyStats* stats = BeautyCard::FindStats(id);
    if (Buff* buff = stats ? BuffManager::GetBuff(stats->buffId) : nullptr)
        buff->SetBuffValue(stats->beautyName, GetAttribute());
}

void BeautyDataManager::OnCreate() {
    PlayerActions::OnPlayerAction.Add(this, [this](const PlayerAction& action) { CountAction(action); });
    BuffManager::OnInitBuff.Add(this, [this] { InitListBeauty(); });
    MainMenuControl::OnInitScene.Add(this, [this] { CheckAllBeautyProcesses(); });
    // These two handlers copy the running turns into the record, from which RestoreDateTurns
    // starts again.
    turnDataControl.OnTimeChange.Add(this, [this](int seconds) { data.randomDateTime = seconds; });
    turnDataControl.OnTurnChange.Add(this, [this](int turns) { data.randomDate = turns; });
    GameController::OnBackToTheGame.Add(this, [this] { RestoreDateTurns(); });
    // An award dialog may still be open at a reset. With its flag cleared, Award gives nothing and
    // leaves the new game's counter alone.
    GameController::OnResetLocalGame.Add(this, [this] { isAwarding = {}; });
}

// Only the counter that the action raised is checked. Battles, head shots and slot wins count 1
// whatever the action's amount; the others add that amount.
void BeautyDataManager::CountAction(const PlayerAction& action) {
    const auto count = [&](int process, int value) {
        ChangeBeautyProcessValue(process, value);
        CheckBeautyProcess(process);
    };
    using enum PlayerActionKind;
    switch (action.kind) {
        case upgradeFactoryLevels: return count(GetBeautyProcess::kGoldFactoryUpgrade, action.amount);
        case buyResource: return count(ProcessOfHouse(static_cast<ResourceHouseType>(action.detail)), action.amount);
        case upgradeSoldierLevels: return count(GetBeautyProcess::kSoldierUpgrade, action.amount);
        case recruitTank: return count(GetBeautyProcess::kRecruitTank, action.amount);
        case evolveTank: return count(GetBeautyProcess::kTankEvolve, action.amount);
        case winZombieBattle: return count(GetBeautyProcess::kKillZombieBattle, 1);
        case huntHeadShot: return count(GetBeautyProcess::kSniperPvPHeadShot, 1);
        case winSlotMachine: return count(GetBeautyProcess::kWinningSlotMachine, 1);
        case spinTreasure: return count(GetBeautyProcess::kTechSpined, action.amount);
        default: return;
    }
}

// Goes through the table, so an owned companion that it lacks is passed over.
void BeautyDataManager::InitListBeauty() const {
    for (const BeautyStats& stats : PullSourceManager::commonData.listBeautiesStats)
        if (const auto beauty = data.GetBeauty(stats.id)) beauty->SetBuff();
}

void BeautyDataManager::RestoreDateTurns() {
    // A record above the present limits is cut to them. This comes before the offline seconds are
    // handed over, so that they apply to the restored turns.
    turnDataControl.SetupData(std::min(data.randomDate, randomDateMax),
                              std::min(data.randomDateTime, randomDateTimeMax));
    turnDataControl.InitTimeOnBackToTheGame(WorldClockManager::offlineSecond);
    // Seconds left in the record would announce a turn that is not coming.
    if (data.randomDate == randomDateMax) turnDataControl.SetCurrentCd(0);
}

// The level is tested before ownership, so Owned also means that her unlock level is reached. An
// id that the tables lack is Locked.
BeautyDataManager::Status BeautyDataManager::GetBeautyStatus(int id) const {
    const BeautyStats* stats = BeautyCard::FindStats(id);
    if (!stats || UserAssetManager::Instance->data.level < stats->unlockLevel) return Status::Locked;
    return data.GetBeauty(id) ? Status::Owned : Status::Unlocked;
}

std::vector<int> BeautyDataManager::GetUnlockIdBeauty(int level) {
    return IdsWhere([level](const BeautyStats& stats) { return stats.unlockLevel == level; });
}

// The cost is the shown level squared times baseExp: 150 at level 0, 600 at level 1, 1350 at level
// 2. It is worked out in Number, since the square would soon overflow an int.
Number BeautyDataManager::ExpAtLevel(int level) {
    const int shownLevel = OneMore(level);
    return Number(shownLevel).Multiply(ToFloat(shownLevel)).Multiply(baseExp);
}

// Looks at ownership alone, not at the player's level. With an empty table it is true.
bool BeautyDataManager::IsFullBeauty() const {
    return IdsWhere([this](const BeautyStats& stats) { return !data.GetBeauty(stats.id); }).empty();
}

std::vector<int> BeautyDataManager::ListNotOwnedYetButUnLockBeauty() const {
    return IdsWhere([this](const BeautyStats& stats) { return GetBeautyStatus(stats.id) == Status::Unlocked; });
}

std::optional<int> BeautyDataManager::RandomBestBeauty() const {
    std::vector<int> ids = ListNotOwnedYetButUnLockBeauty();
    // Takes ownership from the record, not from GetBeautyStatus, so an owned companion below her
    // unlock level can be picked too.
    if (ids.empty()) ids = IdsWhere([this](const BeautyStats& stats) { return data.GetBeauty(stats.id) != nullptr; });
    if (ids.empty()) return std::nullopt;
    return Master::RandomInList(ids);
}

// An unknown id is dropped before it reaches the record. Each successful call, for a new companion
// or a copy, is announced in the public channel and tracked.
void BeautyDataManager::AddBeauty(int id) {
    if (!BeautyCard::FindStats(id)) return;
    if (const auto owned = data.GetBeauty(id)) {
        // The tier goes first, so listeners to the experience events already see it.
        UpTier(*owned);
        AddExpForBeauty(*owned, sameBeautyExp);
    } else {
        data.listBeauties.emplace_back(std::make_shared<BeautyData>(BeautyData{.id = id}))->SetBuff();
        OnGetBeauty(id);
    }
    PhotonChatManager::SendInforBeautyToPublicChannel(id);
    GAManager::TrackGetBeauty(id);
}

void BeautyDataManager::UpTier(BeautyData& beauty) {
    beauty.tier = OneMore(beauty.tier);
    beauty.SetBuff();
    OnBeautyTierUp(beauty);
}

void BeautyDataManager::AddExpForBeauty(BeautyData& beauty, Number amount) {
    // Must come before UpLevel, into which amount is moved.
    NoticeText::Instance->ShowGetIntimacy(amount);
    const int oldLevel = beauty.level;
    UpLevel(beauty, std::move(amount));
    OnBeautyGetExp(beauty);
    // GetAttribute does not depend on experience, so the buff needs a refresh only when the level
    // has changed.
    if (beauty.level == oldLevel) return;
    beauty.SetBuff();
    OnBeautyLevelChange(beauty);
}

// Spends the added experience level by level and keeps the rest. At level 0 with 100 of 150,
// adding 700 uses 50 to reach level 1 and 600 to reach level 2, which leaves 50 as currentExp.
void BeautyDataManager::UpLevel(BeautyData& beauty, Number addedExp) {
    Number expForNextLevel = ExpAtLevel(beauty.level).Subtract(beauty.currentExp);
    while (addedExp >= expForNextLevel) {
        beauty.level = OneMore(beauty.level);
        OnBeautyLevelUp(beauty);
        addedExp.SubtractSelf(expForNextLevel);
        // The progress made so far was already taken off the first price, so it must not count
        // again for the next level.
        beauty.currentExp.Reset();
        expForNextLevel = ExpAtLevel(beauty.level);
    }
    beauty.currentExp.AddNumberSelf(addedExp);
}

// Adds to the entry of the same type if there is one, so the stock holds no second entry for it.
void BeautyDataManager::AddBeautyGift(CardBeautyGiftType id, const Number& addedAmount) {
    PlaySound("item_fly");
    auto& gifts = data.listBeautyGifts;
    if (const auto stock = std::ranges::find(gifts, id, &BeautyGiftData::id); stock != gifts.end())
        stock->amount.AddNumberSelf(addedAmount);
    else
        gifts.push_back({id, addedAmount});
    OnBeautyGiftsChangeAmount(id);
}

void BeautyDataManager::UseBeautyGiftInStore(BeautyData& beauty, CardBeautyGiftType giftId, const Number& amount) {
    auto& gifts = data.listBeautyGifts;
    const auto stock = std::ranges::find(gifts, giftId, &BeautyGiftData::id);
    // Leaves before anything changes, so gifts are given in full or not at all.
    if (stock == gifts.end() || stock->amount < amount) return;
    const Number given = amount;  // a listener below may refresh the caller's own
    stock->amount.SubtractSelf(given);
    // A used-up type leaves the list. This makes the stock iterator invalid, so it must not be
    // used below.
    if (stock->amount <= 0) std::erase_if(gifts, [giftId](const BeautyGiftData& gift) { return gift.id == giftId; });
    OnBeautyGiftsChangeAmount(giftId);
    UseBeautyGift(beauty, giftId, given);
}

// Does not touch the stock, which UseBeautyGiftInStore has to reduce first. Three gifts with a
// coeff of 5 bring 15 experience.
void BeautyDataManager::UseBeautyGift(BeautyData& beauty, CardBeautyGiftType giftId, const Number& amount) {
    // The table is indexed by gift type, so it needs a row for each type, in enum order.
    const int coeff = PullSourceManager::commonData.listBeautyGiftsStats[Index(giftId)].coeff;
    AddExpForBeauty(beauty, amount.Multiply(ToFloat(coeff)));
    GAManager::TrackGiftBeauty(giftId, beauty.id);
    PlayerActions::Tell({PlayerActionKind::giftBeauty, Index(giftId), amount.IntValue()});
}

}  // namespace wk
