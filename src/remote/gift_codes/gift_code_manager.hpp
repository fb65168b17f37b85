// The gift codes that the operators have published, and which of them the player may still exchange.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "city/data/user_asset_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class Snapshot;

struct GiftCodeStat {
    std::string code;
    std::string url;  // the page that announces it
    int idReward = 0;
    Date startTime;  // both ends count as inside
    Date endTime;
};

class GiftCodeManager : public Singleton<GiftCodeManager> {
public:
    struct Verdict {
        bool isValid = false;
        std::string messageKey = {};  // why not
        int idReward = 0;
    };

    // Valid and not exchanged, as of the last UpdateListUnuse.
    std::vector<GiftCodeStat> listUnuseGiftCodes;

    // From the "GiftCodes" node. False, and nothing changes, when it does not parse.
    bool GetAllGiftCodeStats(const Snapshot& snapshot);
    // To the letter: case and spaces count.
    Verdict CheckGiftCode(std::string_view code) const;
    void UpdateListUnuse();

    // An accepted code is refused from then on, but enters the record only with its reward: a game that ends in
    // between has not used it up.
    void BeginExchange(std::string code);
    // False when the player who began it has left.
    bool FinishExchange();

private:
    void OnCreate() override;
    bool IsExchanged(std::string_view code) const;

    std::vector<GiftCodeStat> listAllGiftCodes;
    std::optional<GiftCodeData> pending;
};

}  // namespace wk
