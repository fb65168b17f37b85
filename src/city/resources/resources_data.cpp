/*
 * Holds the rules for the stocks in the player's record: capacity, drain, duration and effect,
 * each computed from a house's level and the tables of ResourcesDataManager. Most of these take a
 * house's entry and look up its row by resourceType, which AfterRead fills in, so that must run
 * before they are used on loaded data. Durations come from dividing a stock by its drain per
 * second, and the same drain, multiplied by seconds, covers time spent away.
 */
#include "city/data/resources_data.hpp"

#include "city/buffs/buff_manager.hpp"
#include "city/data/level_limit.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/resources/resources_data_manager.hpp"

namespace wk {
namespace {

// Null for iron, which tells SetEffectResHouse that there is no buff to set.
Buff* BuffOf(ResourceHouseType type) {
    switch (ResourceOf(type)) {
        case ResourceType::blood: return &BuffManager::IncreaseRegenEnergy;
        case ResourceType::iron: return nullptr;
        default: return &BuffManager::IncreaseFactorySpeed;
    }
}

// For 3600 seconds, a rate of 2 and 5 consumers: 7200 each, 36000 in all. Clamping to int between
// the two products keeps the second within 64 bits. A negative result becomes 0, so that a drain
// can't add stock.
int Drain(ResourceType type, int second, int consumers) {
    const std::int64_t each = std::int64_t{second} * ResourcesDataManager::GetResStatsDefault(type).deltaResDecrease;
    return std::max(SaturateToInt(std::int64_t{SaturateToInt(each)} * consumers), 0);
}

}  // namespace

// The spans point into this record, so writing through them changes the player's data, and they
// are valid just as long as it is.
std::span<ResourceHouseData> ResourcesData::Houses(ResourceHouseType type) {
    switch (type) {
        case ResourceHouseType::House: return {&normalHouse, 1};
        case ResourceHouseType::Turbine: return {&turbine, 1};
        case ResourceHouseType::Garage: return {&garage, 1};
        case ResourceHouseType::Hospital: return {&hospital, 1};
        case ResourceHouseType::Security: return securities;
        case ResourceHouseType::Barrier: return barriers;
    }
    return {};
}

int ResourcesData::UpgradeNumber(ResourceHouseType type) {
    const auto houses = Houses(type);
    // The first house speaks for its group, since UpgradeResourceHouse raises all of them
    // together.
    return houses.empty() ? 0 : houses.front().upgradeNumber;
}

void ResourcesData::UpgradeResourceHouse(ResourceHouseType type) {
    // All levels rise before the event, because its listeners recalculate from the record.
    for (ResourceHouseData& house : Houses(type)) ++house.upgradeNumber;
    ResourcesDataManager::OnUpgradeResourceHouse(type);
}

void ResourcesData::SetEffectResHouse(ResourceHouseType type, bool isRun) {
    // The type's name serves as key, since several house types feed the same buff. Switching off
    // writes 0.
    if (Buff* buff = BuffOf(type)) buff->SetBuffValue(EnumName(type), isRun ? EffectCoeff(Houses(type).front(), 0) : 0);
}

// `delta` counts levels ahead: 0 for the present, 1 for the next. With a base of 10 and 2.5 a
// level, level 3 gives 17.5 now and 20 next.
float ResourcesData::EffectCoeff(const ResourceHouseData& house, int delta) {
    const ResourceStats row = ResourcesDataManager::GetResStats(house.resourceType);
    return row.defaultEffect + row.deltaEffect * ToFloat(house.upgradeNumber + delta);
}

Number ResourcesData::CalculateResourceCapacity(const ResourceHouseData& house, int delta) {
    const ResourceStatsDefault& row = ResourcesDataManager::GetResStatsDefault(house.resourceType);
    const Number first = row.defaultResCapacity;
    // The column is used as a divisor: a first capacity of 1000 and a value of 5 make a step of
    // 200, so level 3 holds 1600. Growth is linear, not compound.
    const Number step = first.Divide(ToFloat(row.upgradedCapaPercentage));
    return step.Multiply(ToFloat(house.upgradeNumber + delta)).AddNumber(first);
}

int ResourcesData::DecreaseResourceEnergyHouse(ResourceType type, int second) {
    // Without factories the drain is 0.
    return Drain(type, second, GoldFactoryDataManager::Instance->NumberFactory());
}

int ResourcesData::DecreaseResourceIronHouse(ResourceType type, int second) {
    return DecreaseResourceEnergyHouse(type, second);
}

int ResourcesData::DecreaseResourceHospital(ResourceType type, int second) { return Drain(type, second, 1); }

int ResourcesData::DecreaseResource(const ResourceHouseData& house, int second) {
    switch (house.resourceType) {
        case ResourceType::blood: return DecreaseResourceHospital(house.resourceType, second);
        case ResourceType::iron: return DecreaseResourceIronHouse(house.resourceType, second);
        default: return DecreaseResourceEnergyHouse(house.resourceType, second);
    }
}

int ResourcesData::MaxTimeHouse(const Number& capacity, int decreaseValuePerSecond) {
    // No drain means no countdown, and this also avoids dividing by zero.
    if (decreaseValuePerSecond <= 0) return 0;
    const Number wholeSeconds = capacity.Divide(ToFloat(decreaseValuePerSecond));
    // A remainder counts as one more second: 25 at 10 a second is 2 whole seconds with 5 over, so
    // 3. The sum is made in 64 bits, because the extra second could overflow an int.
    const bool hasRest = capacity > wholeSeconds.Multiply(ToFloat(decreaseValuePerSecond));
    return SaturateToInt(std::int64_t{wholeSeconds.IntValue()} + (hasRest ? 1 : 0));
}

int ResourcesData::CurrentTime(const ResourceHouseData& house, int decreaseValuePerSecond) {
    return MaxTimeHouse(house.currentValue, decreaseValuePerSecond);
}

void ResourcesData::AddResourceValue(ResourceHouseData& house, const Number& value) {
    // Capped at the present capacity: 900 plus 200 in a house for 1000 gives 1000.
    house.currentValue = std::min(house.currentValue.AddNumber(value), CalculateResourceCapacity(house, 0));
}

void ResourcesData::SubtractResourceValue(ResourceHouseData& house, int value) {
    house.currentValue.SubtractSelf(value);
}

bool ResourcesData::AfterRead() {
    for (const ResourceHouseType type : kEnumValues<ResourceHouseType>) {
        for (ResourceHouseData& house : Houses(type)) {
            // Derived from the house's place in the record, whatever was read, since the
            // calculations choose their table row by it.
            house.resourceType = ResourceOf(type);
            house.upgradeNumber = SoundLevel(house.upgradeNumber);
        }
    }
    return true;
}

}  // namespace wk
