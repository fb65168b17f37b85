/*
 * Decides whether a name may be taken and what it costs, then makes the change. Check tests the
 * name before the money, and Execute runs Check again before it spends anything.
 */
#include "chat/profile/change_user_name.hpp"

#include <vector>

#include "chat/connection/chat_message.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "engine/canvas/letter_kind.hpp"
#include "engine/canvas/rich_text.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

bool IsValidUserName(std::string_view name) {
    if (name.empty() || name == LocalData::kUnknown || name == LocalDataManager::localUserName) return false;
    std::vector<Letter> letters;
    ReadLetters(name, false, letters);
    // The limit counts decoded letters and not bytes, so 16 Cyrillic letters pass although they
    // fill 32 bytes of UTF-8. Combining marks count too.
    if (letters.size() > chat_wire::kNameMax) return false;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].code;
        // A mark belongs to the letter before it.
        if (code != U'_' && !IsLetterOrDigit(code) && !(i > 0 && IsCombiningMark(code))) return false;
    }
    return true;
}

bool IsFreeRename() { return UserAssetManager::Instance->data.changeUserNameTimes > 0; }

Currency Offer(const ChangeUserName&) { return {CurrencyType::diamond, Number(UserAssetManager::changeNameDiamond)}; }

Refusal Check(const ChangeUserName& action) {
    if (!IsValidUserName(action.name)) return Refusal::locked;
    if (IsFreeRename()) return {};
    const Currency price = Offer(action);
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

bool Execute(const ChangeUserName& action) {
    if (Check(action)) return false;
    // Read before the count drops: when the last free change is spent, IsFreeRename turns false,
    // yet the action told below must still say it was free.
    const bool isFree = IsFreeRename();
    if (isFree)
        --UserAssetManager::Instance->data.changeUserNameTimes;
    else
        UserAssetManager::Instance->SubtractCurrenciesUser(Offer(action), false, false);
    // The old name is kept aside because RemoveOldName needs it after the new one has taken its
    // place.
    const std::string oldName = std::exchange(LocalDataManager::localUserName, action.name);
    FirebaseManager::Instance->SaveDataImmediately();
    PullSourceManager::RemoveOldName(oldName);
    PlayerActions::Tell({PlayerActionKind::changeUserName, isFree ? 1 : 0});
    return true;
}

}  // namespace wk
