// The five types of tech card, and the buff that each one feeds.
#pragma once

#include "city/buffs/buff_manager.hpp"
#include "city/tech/run_tech_type_manager.hpp"
#include "engine/math/rounding.hpp"

namespace wk {

// A card of this type is a multiplier, so stopping one writes the neutral factor 1 under the name
// of its level; a 0 there would wipe out any product it takes part in.
class MultipleGoldTech final : public RunTechTypeManager {
public:
    explicit MultipleGoldTech(Component& owner)
        : RunTechTypeManager(owner, CardTechType::multipleGold, BuffManager::MultipleMinedGoldFactory) {}

private:
    // These cards are factors.
    void StopEffectCard(LevelCard levelCard) override { buff.SetBuffValue(EnumName(levelCard), 1); }
};

// Overrides nothing, so RunTechTypeManager's own handling runs and stops these cards.
class DecreaseUpgradeMoneyTech final : public RunTechTypeManager {
public:
    explicit DecreaseUpgradeMoneyTech(Component& owner)
        : RunTechTypeManager(owner, CardTechType::decreaseUpgradeMoney, BuffManager::DecreaseFactoryUpgradeMoney) {}
};

// These time cards feed the buff on factory speed, not one on duration.
class DecreaseTimeTech final : public RunTechTypeManager {
public:
    explicit DecreaseTimeTech(Component& owner)
        : RunTechTypeManager(owner, CardTechType::decreaseFactoryTime, BuffManager::IncreaseFactorySpeed) {}
};

class IncreaseDiamondPercentageTech final : public RunTechTypeManager {
public:
    explicit IncreaseDiamondPercentageTech(Component& owner)
        : RunTechTypeManager(owner, CardTechType::increaseDiamondPercentage,
                             BuffManager::IncreaseFactoryDiamondPercentage) {}

private:
    // Rounds the coefficient to two decimals before the base class applies it, so 0.1267 goes on
    // as 0.13.
    void RunEffectCard(float coeff, LevelCard levelCard) override {
        // The qualified name matters: a plain call would come back to this override and never end.
        RunTechTypeManager::RunEffectCard(RoundToDecimals(coeff, 2), levelCard);
    }
};

class IncreaseDiamondValueTech final : public RunTechTypeManager {
public:
    explicit IncreaseDiamondValueTech(Component& owner)
        : RunTechTypeManager(owner, CardTechType::increaseDiamondValue, BuffManager::IncreaseFactoryDiamondValue) {}
};

}  // namespace wk
