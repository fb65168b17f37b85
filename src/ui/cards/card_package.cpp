/*
 * Turns the rows of the package tables into card objects. Each list of a package holds one type of
 * card, and the lists are joined in a fixed order, tech cards first and heavy tanks last, whatever
 * their rarity. Packages are looked up by their position in the shared table.
 */
#include "ui/data/card_package.hpp"

#include "battle/data/heavy_tank_card.hpp"
#include "companions/data/beauty_card.hpp"
#include "foundation/app/debug_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

// Fields are pointers to row members, passed on after the level and coefficient, so their order
// must match the card's constructor. With none, the card gets just those two.
template <class Card, class Row, class... Fields>
void AddCards(CardList& cards, const std::vector<Row>& rows, Fields... fields) {
    for (const Row& row : rows)
        cards.push_back(std::make_shared<Card>(row.level, row.coefficientValue, row.*fields...));
}

}  // namespace

CardList CardPackage::GetTotalCardsInPackage() const {
    CardList cards;
    AddCards<TechCard>(cards, listTechCards, &TechCardRow::time, &TechCardRow::techType);
    AddCards<CurrencyCard>(cards, listCurrencyCards, &CurrencyCardRow::currencyType);
    AddCards<NormalCard>(cards, listNormalCards, &NormalCardRow::normalType);
    AddCards<BeautyCard>(cards, listBeautyCard);
    AddCards<BeautyGiftCard>(cards, listBeautyGiftCard, &BeautyGiftCardRow::giftType);
    AddCards<HeavyTankCard>(cards, listHeavyTankCard);
    return cards;
}

CardList CardPackage::GetTotalCardsInPackage(int id) {
    const auto& packages = PullSourceManager::commonData.listPackageReward;
    // With 5 packages, ids 0 to 4 are found; 5 or -1 is logged and gives an empty list, which adds
    // nothing to a joined one.
    if (id >= 0 && id < std::ssize(packages)) return packages[id].GetTotalCardsInPackage();
    DebugManager::LogError(fmt::format("There is no card package {}", id));
    return {};
}

CardList CardPackage::GetTotalCardsInPackages(std::span<const int> ids) {
    CardList cards;
    for (const int id : ids) std::ranges::move(GetTotalCardsInPackage(id), std::back_inserter(cards));
    return cards;
}

}  // namespace wk
