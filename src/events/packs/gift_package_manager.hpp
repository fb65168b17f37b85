// The two timed gift packs that follow a level-up. Their hour is play time, kept by the device.
#pragma once

#include <array>

#include "foundation/time/clock_manager.hpp"

namespace wk {

class GiftPackageManager : public Singleton<GiftPackageManager> {
public:
    static constexpr int kPacks = 2;
    static constexpr int kCompanionPack = 0;  // a heavy tank and a companion
    static constexpr int kTechCardPack = 1;   // card package 49
    static constexpr int kTechCardPackage = 49;

    static constexpr std::array<int, kPacks> timeGift{3600, 3600};
    // From the start of a pack until its banner has popped up once.
    static inline std::array<bool, kPacks> ableShowDialog{};

    static inline Event<int> OnStartGiftPack;            // the pack
    static inline Event<int, int> OnGiftPackChangeTime;  // the pack, its seconds left
    static inline Event<int> OnGiftPackDone;             // the pack: it ran out or was granted

    // Resumes a pack that has time left.
    void InitGiftPack(int order);
    // After a level-up: both packs start afresh for an hour, the companion pack only while some companion is missing.
    void CheckAndRunGiftPackage();
    void RunGiftPackTime(int order);
    void StopGiftPack(int order);
    bool IsRunning(int order) const { return giftClock[order].IsRunning(); }

private:
    void OnStart() override;

    std::array<ClockManager, kPacks> giftClock{ClockManager{*this}, ClockManager{*this}};
};

}  // namespace wk
