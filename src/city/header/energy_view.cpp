/*
 * Keeps the energy counter in step with UserAssetManager. OnCreate subscribes to its events, and
 * the handlers either reread the balance or show the seconds they are passed. OnStart paints both
 * texts once, because the events report only later changes.
 */
#include "city/header/energy_view.hpp"

#include <fmt/format.h>

#include "city/assets/user_asset_manager.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {

void EnergyView::OnCreate() {
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType type) {
        if (type != CurrencyType::energy) return;
        Refresh();
        // Ends a pulse still running, so that quick changes don't leave two tweens pulling at one
        // scale.
        Tweens::Kill(valueText->node());
        DOTweenManager::ScaleBlinkEffect(valueText->node());
    });
    UserAssetManager::OnUserUpLevel.Add(this, [this] { Refresh(); });
    UserAssetManager::AfterInitEnergyDone.Add(this, [this] { Refresh(); });
    UserAssetManager::OnEnergyTimeChange.Add(this, [this](int seconds) { ShowTime(seconds); });
    energyBtn->onClick.Add(this, UserAssetManager::BuyFullEnergy);
}

void EnergyView::OnStart() {
    Refresh();
    ShowTime(UserAssetManager::Instance->data.energyTime);
}

void EnergyView::Refresh() const {
    const UserAssetManager& assets = *UserAssetManager::Instance;
    valueText->SetText(
        fmt::format("{}/{}", assets.Balance(CurrencyType::energy).IntValue(), UserAssetManager::energyMax));
    // The countdown has nothing to count towards once the energy is full.
    timeBg->SetActive(!assets.IsEnergyFull());
}

void EnergyView::ShowTime(int seconds) const { timeText->SetText(Master::ConvertSecond2(seconds)); }

}  // namespace wk
