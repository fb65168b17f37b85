/*
 * Decides whether two owned tanks may be fused into a third, works out the refund and carries the
 * fusion out. SlotFor tests one material against the source's rules, Check tests the whole action,
 * and Execute runs Check before it changes anything. Tanks are named by TankOrder and looked up
 * afresh through Owned, which gives null for one not in the army.
 */
#include "battle/fusion/fuse_tanks.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"

namespace wk {
namespace {

// The order must match totalUpgradeMoney, since Refund pairs the two by index.
constexpr std::array kPaid{CurrencyType::gold, CurrencyType::potion, CurrencyType::diamond};

const HeavyTankData* Owned(TankOrder order) {
    const auto& tanks = BattleDataManager::Instance->Tanks();
    const auto found = std::ranges::find(tanks, order, &AllInforHeavyTank::order);
    return found == tanks.end() ? nullptr : found->data.get();
}

bool Meets(const HeavyTankData& source, const HeavyTankData& material, const FusionRule& rule) {
    return material.tier == rule.tier && (!rule.isSameKind || material.id == source.id);
}

}  // namespace

std::optional<int> SlotFor(TankOrder source, TankOrder material, std::array<bool, 2> isFree) {
    const HeavyTankData* from = Owned(source);
    const HeavyTankData* tank = Owned(material);
    if (!from || !tank || source == material) return std::nullopt;
    const auto rules = BattleDataManager::UpgradeCondition(from->tier);
    if (!rules) return std::nullopt;
    // The lower slot wins: a material that meets both rules goes to slot 0, or to slot 1 when 0 is
    // taken.
    for (int slot = 0; slot < 2; ++slot)
        if (isFree[slot] && Meets(*from, *tank, (*rules)[slot])) return slot;
    return std::nullopt;
}

std::array<Currency, 3> Refund(const FuseTanks& action) {
    std::array<Currency, 3> refund{Currency{kPaid[0], 0}, Currency{kPaid[1], 0}, Currency{kPaid[2], 0}};
    for (const TankOrder material : action.materials)
        if (const HeavyTankData* tank = Owned(material))
            for (int i = 0; i < 3; ++i) refund[i].amount.AddNumberSelf(tank->totalUpgradeMoney[i]);
    return refund;
}

Refusal Check(const FuseTanks& action) {
    const auto [first, second] = action.materials;
    const HeavyTankData* source = Owned(action.source);
    if (!source || !Owned(first) || !Owned(second) || first == second || first == action.source ||
        second == action.source)
        return Refusal::locked;
    const auto rules = BattleDataManager::UpgradeCondition(source->tier);
    if (!rules) return Refusal::maxed;
    // Rules go by position, so the same two materials may pass in one order and fail in the other.
    if (!Meets(*source, *Owned(first), (*rules)[0]) || !Meets(*source, *Owned(second), (*rules)[1]))
        return Refusal::busy;
    return {};
}

TankOrder Execute(const FuseTanks& action) {
    if (Check(action)) return action.source;
    // Worked out before UpTierTank, while the materials can still be looked up by their orders.
    const std::array<Currency, 3> refund = Refund(action);
    BattleDataManager& army = *BattleDataManager::Instance;
    // The data pointer identifies the tank across the fusion. Its order is read again below, which
    // needs UpTierTank to keep this same object in the list.
    const std::shared_ptr<HeavyTankData> fused = army.TankAt(army.PositionOf(action.source)).data;
    army.UpTierTank(army.PositionOf(action.source), army.PositionOf(action.materials[0]),
                    army.PositionOf(action.materials[1]));
    for (const Currency& money : refund)
        if (money.amount > Number()) UserAssetManager::Instance->AddCurrenciesUser(money);
    const auto& tanks = army.Tanks();
    const TankOrder order = std::ranges::find(tanks, fused, &AllInforHeavyTank::data)->order;
    PlayerActions::Tell({PlayerActionKind::fuseTanks, Index(order), fused->tier});
    return order;
}

}  // namespace wk
