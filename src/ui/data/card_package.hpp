// A bundle of cards that are always given together: the unit of most rewards.
#pragma once

#include <span>
#include <vector>

#include "city/data/tech_card.hpp"
#include "companions/data/beauty_gift_card.hpp"
#include "engine/math/bound.hpp"
#include "ui/data/currency_card.hpp"
#include "ui/data/normal_card.hpp"

namespace wk {

// A card as the tables list it: the arguments of its class's constructor. The cards themselves know how to grant
// themselves, so holding them here would tie the tables, and the bake that writes them, to the whole game.
struct CardRow {
    LevelCard level = LevelCard::COMMON;
    float coefficientValue = 0;

    WK_FIELDS(CardRow, level, coefficientValue)
    // Which tank or companion it names is for the whole set of tables to say.
    bool AfterRead() {
        Bound(coefficientValue, 0, kMostValue);
        return true;
    }

private:
    static constexpr float kMostValue = 1e9f;
};

struct TechCardRow : CardRow {
    int time = 0;
    CardTechType techType = CardTechType::multipleGold;

    WK_DERIVED_FIELDS(TechCardRow, CardRow, time, techType)
    bool AfterRead() {
        CardRow::AfterRead();
        Bound(time, 0, kMostSeconds);
        return true;
    }

private:
    static constexpr int kMostSeconds = 30 * 86'400;
};

struct CurrencyCardRow : CardRow {
    CurrencyType currencyType = CurrencyType::gold;

    WK_DERIVED_FIELDS(CurrencyCardRow, CardRow, currencyType)
};

struct NormalCardRow : CardRow {
    CardNormalType normalType = CardNormalType::freeSpinTurn;

    WK_DERIVED_FIELDS(NormalCardRow, CardRow, normalType)
};

struct BeautyGiftCardRow : CardRow {
    CardBeautyGiftType giftType = CardBeautyGiftType::redHeart;

    WK_DERIVED_FIELDS(BeautyGiftCardRow, CardRow, giftType)
};

// Its cards come in the order of these lists.
struct CardPackage {
    int id = 0;  // only a label: rewards name a package by its position in the table
    std::vector<TechCardRow> listTechCards;
    std::vector<CurrencyCardRow> listCurrencyCards;
    std::vector<NormalCardRow> listNormalCards;
    std::vector<CardRow> listBeautyCard;
    std::vector<BeautyGiftCardRow> listBeautyGiftCard;
    std::vector<CardRow> listHeavyTankCard;

    // New cards each time, so a caller may change them.
    CardList GetTotalCardsInPackage() const;
    // By position in the game tables. One that they lack has no cards.
    static CardList GetTotalCardsInPackage(int id);
    static CardList GetTotalCardsInPackages(std::span<const int> ids);

    std::size_t CardCount() const {
        return listTechCards.size() + listCurrencyCards.size() + listNormalCards.size() + listBeautyCard.size() +
               listBeautyGiftCard.size() + listHeavyTankCard.size();
    }

    WK_FIELDS(CardPackage, id, listTechCards, listCurrencyCards, listNormalCards, listBeautyCard, listBeautyGiftCard,
              listHeavyTankCard)
};

}  // namespace wk
