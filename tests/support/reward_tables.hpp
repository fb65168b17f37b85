// Small reward tables for the tests of claims: packages of diamonds alone, and a way to watch what the player did.
#pragma once

#include <vector>

#include "city/assets/user_asset_manager.hpp"
#include "foundation/actions/player_action.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk::test {

// A new package at the end of the table; its index.
inline int DiamondPackage(float diamonds) {
    auto& packages = PullSourceManager::commonData.listPackageReward;
    packages.push_back({.listCurrencyCards = {{{.coefficientValue = diamonds}, CurrencyType::diamond}}});
    return static_cast<int>(packages.size()) - 1;
}

inline int Diamonds() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)].IntValue(); }

class Told {
public:
    Told()
        : listener(PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& a) { actions.push_back(a); })) {}
    ~Told() { PlayerActions::OnPlayerAction.Remove(listener); }
    Told(const Told&) = delete;
    Told& operator=(const Told&) = delete;

    std::vector<PlayerAction> actions;

private:
    ListenerId listener;
};

}  // namespace wk::test
