/*
 * Holds what one house on the map derives from its entry in the player's record: capacity, drain
 * and the seconds its stock lasts. The stock itself stays in the record, so these figures must be
 * worked out again whenever level, drain or stock changes. Setup, upgrades and purchases all do so
 * and then call RunResource, through which the derived class restarts its countdown. Changes of
 * stock are announced through OnResourceChange, which decides whether the warning shows.
 */
#include "city/resources/resource_house_manager_base.hpp"

#include <fmt/format.h>

#include "city/buildings/build_construction_control.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/sheet/bot_view_panel.hpp"
#include "engine/math/rounding.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/money/money_up.hpp"

namespace wk {
namespace {

constexpr float kWarningShare = 0.1f;

void Introduce(ResourceHouseType houseType) {
    TutorialManager& tutorials = *TutorialManager::Instance;
    switch (houseType) {
        case ResourceHouseType::House: return tutorials.HouseTut();
        case ResourceHouseType::Turbine: return tutorials.TurbineTut();
        case ResourceHouseType::Garage: return tutorials.GarageTut();
        case ResourceHouseType::Hospital: return tutorials.HospitalTut();
        case ResourceHouseType::Security:
        case ResourceHouseType::Barrier: return tutorials.BarrierTut();
    }
}

}  // namespace

// Everything starts hidden until Build shows it. Subscribing here means that a raise of
// OnResourceChange, from a purchase or from a derived class's drain, ends in UpdateWarning.
void ResourceHouseManagerBase::OnCreate() {
    body->SetActive(false);
    inforHouse->SetActive(false);
    warningImage->SetActive(false);

    // The event is shared by all houses and names just a type, so each house filters for its own.
    // Towers or barriers of one type all respond.
    ResourcesDataManager::OnUpgradeResourceHouse.Add(this, [this](ResourceHouseType type) {
        if (type == houseType) SetupAndRunResource();
    });
    OnResourceChange.Add(this, [this](bool isIncreaseRes) { UpdateWarning(isIncreaseRes); });
    body->OnClick.Set(this, [this] { OnClickResourceHouse(); });
    warningImage->onClick.Set(this, [this] { OnClickResourceHouse(); });
}

// Looked up afresh on each call. The index is not checked, so `order` must be below the number of
// houses of this type: 0 for those that stand alone.
ResourceHouseData& ResourceHouseManagerBase::StatsBase() const {
    return ResourcesDataManager::Instance->data.Houses(houseType)[order];
}

void ResourceHouseManagerBase::Build(bool isAnimBuild, Action onDone) {
    body->SetActive(true);
    // ShowInfor copies the body's active state, so the body has to be activated first.
    if (ConstructionManager::IsUnlockResourceHouse()) ShowInfor();
    if (isAnimBuild) BuildConstructionControl::BuildEnvironment(body->node(), std::move(onDone));
}

void ResourceHouseManagerBase::ShowInfor() { inforHouse->SetActive(body->IsActive()); }

void ResourceHouseManagerBase::Setup() {
    // Must be set before the call below, which returns at once while it is false.
    isSetUp = true;
    SetupAndRunResource();
}

void ResourceHouseManagerBase::SetupResourceInfor() {
    // The order matters: the drain is needed for both times, and the warning compares those two.
    maxValue = ResourcesData::CalculateResourceCapacity(StatsBase(), 0);
    decreaseValueInt = ResourcesData::DecreaseResource(StatsBase(), 1);
    maxTime = ResourcesData::MaxTimeHouse(maxValue, decreaseValueInt);
    resourceTime = ResourcesData::CurrentTime(StatsBase(), decreaseValueInt);
    // Passing false lets a recalculation bring the warning up but not take it away.
    UpdateWarning(false);
}

void ResourceHouseManagerBase::SetupAndRunResource() {
    if (!isSetUp) return;
    SetupResourceInfor();
    RunResource();
}

// Adds stock without dealing with its price. A zero amount leaves before any effect, event or
// restart of the clock. What exceeds the capacity is lost, because AddResourceValue caps the
// stock.
void ResourceHouseManagerBase::BuyResource(const Number& amount) {
    if (amount == Number()) return;
    moneyUp->ShowResources(ResourceOf(houseType), amount);
    ResourcesData::AddResourceValue(StatsBase(), amount);
    // Has to precede the event, since IsWarning reads it, and the restart, since the countdown
    // begins from it. The drain is unchanged by a purchase and is used as it stands.
    resourceTime = ResourcesData::CurrentTime(StatsBase(), decreaseValueInt);
    OnResourceChange(true);
    RunResource();
}

// With a full time of 600 seconds this holds from 60 seconds down, the boundary included.
bool ResourceHouseManagerBase::IsWarning() const { return ToFloat(maxTime) * kWarningShare >= ToFloat(resourceTime); }

void ResourceHouseManagerBase::UpdateWarning(bool isIncreaseRes) {
    // Before the resource houses are unlocked the warning stays hidden, whatever the stock.
    if (!ConstructionManager::IsUnlockResourceHouse()) return warningImage->SetActive(false);
    if (isIncreaseRes && !IsWarning()) {
        warningImage->SetActive(false);
        // Ends the blinking that was started when the warning came up.
        Tweens::Kill(*warningImage->face);
    } else if (!isIncreaseRes && IsWarning() && !warningImage->IsActive()) {
        // Losses arrive with each second of a countdown; the check for an active image keeps the
        // blinking from being started again every time.
        warningImage->SetActive(true);
        DOTweenManager::BlinkImage(*warningImage->face);
    }
}

void ResourceHouseManagerBase::OnClickResourceHouse() {
    // Until Setup has run, the capacity and times are still unset, so there is nothing to offer.
    if (!isSetUp) return;
    Introduce(houseType);
    BotViewPanel::Instance->OpenBuyResourcePanel(*this);
}

std::vector<TextData> ResourceHouseManagerBase::ListDes() const {
    // Indexed by the enum's number, so the order must match the first four house types. A type
    // beyond them makes at() throw; the iron houses avoid that by overriding this method.
    constexpr std::array kWords{"house", "turbine", "garage", "hospital"};
    const std::string word = kWords.at(Index(houseType));
    const int drain = ResourcesDataManager::GetResStatsDefault(houseType).deltaResDecrease;
    return {{"resources", word + " descrip 0", {Master::FloatText(ResourcesData::EffectCoeff(StatsBase(), 0))}},
            {"resources", word + " descrip 1", {std::to_string(drain)}}};
}

std::vector<UpgradeDetail> ResourceHouseManagerBase::UpgradedDetail() const {
    const float effect = ResourcesData::EffectCoeff(StatsBase(), 0);
    // The gain from one more level, not the new total: 20 now and 22.5 after the upgrade give 2.5.
    // Rounding removes the noise of the float subtraction.
    const float increment = RoundToDecimals(ResourcesData::EffectCoeff(StatsBase(), 1) - effect, 1);
    return {{{"UI", "current effect level"},
             {"UI", "next effect level"},
             Master::FloatText(effect) + "%",
             Master::FloatText(increment) + "%"},
            CapacityDetail()};
}

// Like the effect, the second figure is the increase alone: a capacity of 1000 that becomes 1200
// is shown as 1000 and 200.
UpgradeDetail ResourceHouseManagerBase::CapacityDetail() const {
    const std::string_view resource = EnumName(ResourceOf(houseType));
    const Number capacity = ResourcesData::CalculateResourceCapacity(StatsBase(), 0);
    return {{"resources", fmt::format("current {} capacity", resource)},
            {"resources", fmt::format("next {} capacity", resource)},
            capacity.DisplayNumber(),
            ResourcesData::CalculateResourceCapacity(StatsBase(), 1).Subtract(capacity).DisplayNumber()};
}

}  // namespace wk
