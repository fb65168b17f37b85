/*
 * Switches a video button between its own look and a blue one priced in diamonds. OnCreate saves
 * the original sprites before OnEnable can replace them, so each appearance can choose afresh from
 * the player's current state.
 */
#include "ui/widgets/ads_button.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

void AdsButton::OnCreate() {
    adsSprite = button->face->sprite;
    adsIcon = button->icon->sprite;
}

void AdsButton::OnEnable() {
    const bool isNoAds = UserAssetManager::Instance->data.isNoAds;
    button->face->sprite = isNoAds ? LoadSource::BtnImage(ButtonTone::Blue) : adsSprite;
    button->icon->sprite = isNoAds ? LoadSource::SmallIconCurrency(CurrencyType::diamond) : adsIcon;
    button->price->SetActive(isNoAds);
    button->price->SetText(std::to_string(PullSourceManager::commonData.noAdsDiamond));
}

}  // namespace wk
