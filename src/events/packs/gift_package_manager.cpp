/*
 * Runs one countdown per pack and writes the seconds left to the prefs at each tick, so that a
 * later start resumes from them. A level-up writes the full time and then takes the same resuming
 * path.
 */
#include "events/packs/gift_package_manager.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/save/local_data_manager.hpp"

namespace wk {
namespace {

constexpr int kFirstPackLevel = 7;

}  // namespace

void GiftPackageManager::OnStart() {
    // The flags are static and may outlive this object, so they are cleared before running packs
    // set theirs.
    ableShowDialog = {};
    for (int order = 0; order < kPacks; ++order) InitGiftPack(order);
}

void GiftPackageManager::InitGiftPack(int order) {
    if (PlayerPrefsManager::GetGiftPackTime(order) > 0) RunGiftPackTime(order);
}

void GiftPackageManager::CheckAndRunGiftPackage() {
    if (UserAssetManager::Instance->data.level < kFirstPackLevel) return;
    if (!BeautyDataManager::Instance->IsFullBeauty()) {
        PlayerPrefsManager::SetGiftPackTime(kCompanionPack, timeGift[kCompanionPack]);
        InitGiftPack(kCompanionPack);
    }
    PlayerPrefsManager::SetGiftPackTime(kTechCardPack, timeGift[kTechCardPack]);
    InitGiftPack(kTechCardPack);
    // The device keeps the hour only when it saves, and a quit before then would lose the offer.
    LocalDataManager::SaveSoon();
}

void GiftPackageManager::RunGiftPackTime(int order) {
    // Set before the event, because a listener uses the flag up to decide whether the banner pops
    // up.
    ableShowDialog[order] = true;
    OnStartGiftPack(order);
    giftClock[order].StopClock();
    const auto tick = [order](int seconds) {
        PlayerPrefsManager::SetGiftPackTime(order, seconds);
        OnGiftPackChangeTime(order, seconds);
    };
    giftClock[order].StartClockDown(PlayerPrefsManager::GetGiftPackTime(order), true, tick,
                                    [order] { OnGiftPackDone(order); });
}

// The clock stops first, so no later tick can write over the zero that keeps the pack from
// resuming.
void GiftPackageManager::StopGiftPack(int order) {
    giftClock[order].StopClock();
    PlayerPrefsManager::SetGiftPackTime(order, 0);
    OnGiftPackDone(order);
}

}  // namespace wk
