// A bundle of cards that are always given together: the unit of most rewards.
#pragma once

#include <vector>

#include "battle/data/heavy_tank_card.hpp"
#include "city/data/tech_card.hpp"
#include "companions/data/beauty_card.hpp"
#include "companions/data/beauty_gift_card.hpp"
#include "ui/data/currency_card.hpp"
#include "ui/data/normal_card.hpp"

namespace wk {

struct CardPackage {
    int id = 0;  // only a label: rewards name a package by its position in the table
    std::vector<TechCard> listTechCards;
    std::vector<CurrencyCard> listCurrencyCards;
    std::vector<NormalCard> listNormalCards;
    std::vector<BeautyCard> listBeautyCard;
    std::vector<BeautyGiftCard> listBeautyGiftCard;
    std::vector<HeavyTankCard> listHeavyTankCard;

    WK_FIELDS(CardPackage, id, listTechCards, listCurrencyCards, listNormalCards, listBeautyCard, listBeautyGiftCard,
              listHeavyTankCard)
};

}  // namespace wk
