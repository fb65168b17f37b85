/*
 * Keeps the host's list of gift codes, judges a code the player enters and records the ones used.
 * A check weighs that list against the player's own record, the current time and the reward
 * packages. An exchange takes two steps: BeginExchange holds the code as pending, which already
 * counts as used, and FinishExchange moves it into the player's record.
 */
#include "remote/gift_codes/gift_code_manager.hpp"

#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "remote/tables/remote_values.hpp"
#include "ui/data/card_package.hpp"

namespace wk {
namespace {

std::vector<GiftCodeData>& Exchanged() { return UserAssetManager::Instance->data.listExchangedGiftCode; }

std::optional<GiftCodeStat> PullGiftCode(const Snapshot& node) {
    const auto code = node.Child("code").Text();
    const auto idReward = node.Child("idReward").Int();
    const auto start = PullDateData(node.Child("startTime"));
    const auto end = PullDateData(node.Child("endTime"));
    // A code without a url is still accepted; the other four values are required.
    if (!code || !idReward || !start || !end) return std::nullopt;
    return GiftCodeStat{*code, node.Child("url").Text().value_or(""), *idReward, *start, *end};
}

// One for a package that these tables lack would be used up for nothing.
bool IsOnOffer(const GiftCodeStat& stat) {
    // Both ends of the period count as inside it.
    const DateTime now = WorldClockManager::GetCurrentDateTime();
    return now >= Date::ConvertToDateTime(stat.startTime) && now <= Date::ConvertToDateTime(stat.endTime) &&
           !CardPackage::GetTotalCardsInPackage(stat.idReward).empty();
}

}  // namespace

void GiftCodeManager::OnCreate() {
    // Drops an unfinished exchange, so that it cannot be recorded in the game that follows.
    GameController::OnResetLocalGame.Add(this, [this] { pending.reset(); });
}

bool GiftCodeManager::GetAllGiftCodeStats(const Snapshot& snapshot) {
    // Collected aside and moved in only when every entry could be read. One bad entry returns
    // false and leaves the previous list untouched, while an empty snapshot succeeds and empties
    // it.
    std::vector<GiftCodeStat> codes;
    for (int i = 0; i < snapshot.ChildrenCount(); ++i) {
        auto stat = PullGiftCode(snapshot.Child(i));
        if (!stat) return false;
        codes.push_back(std::move(*stat));
    }
    listAllGiftCodes = std::move(codes);
    return true;
}

bool GiftCodeManager::IsExchanged(std::string_view code) const {
    return (pending && pending->code == code) || std::ranges::count(Exchanged(), code, &GiftCodeData::code) > 0;
}

GiftCodeManager::Verdict GiftCodeManager::CheckGiftCode(std::string_view code) const {
    // Tested first, so a used code that has since expired is still reported as exchanged.
    if (IsExchanged(code)) return {.messageKey = "exchanged gift code"};
    const auto stat = std::ranges::find(listAllGiftCodes, code, &GiftCodeStat::code);
    if (stat == listAllGiftCodes.end() || !IsOnOffer(*stat)) return {.messageKey = "not available gift code"};
    return {.isValid = true, .idReward = stat->idReward};
}

void GiftCodeManager::UpdateListUnuse() {
    // Starts again from the full list each time. The result holds for this moment only, as codes
    // come on offer and expire with the clock.
    listUnuseGiftCodes = listAllGiftCodes;
    std::erase_if(listUnuseGiftCodes, [this](const GiftCodeStat& stat) { return !CheckGiftCode(stat.code).isValid; });
}

void GiftCodeManager::BeginExchange(std::string code) {
    // The time recorded is that of the beginning, not of the finish. There is room for one
    // exchange, so beginning another replaces it.
    pending = GiftCodeData{std::move(code), WorldClockManager::GetCurrentTime()};
}

bool GiftCodeManager::FinishExchange() {
    if (!pending) return false;
    // Empties pending in the same step, so a second call returns false and adds no duplicate.
    Exchanged().push_back(*std::exchange(pending, std::nullopt));
    return true;
}

}  // namespace wk
