#include "companions/avatars/beauty_ava_view_dialog.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/data/beauty_card.hpp"
#include "foundation/util/master.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

constexpr float kOwnedPrizeRate = 95;

// Each companion comes with the work of her trade, and each list begins with one who is unlocked early.
const std::array<std::vector<int>, GetBeautyProcess::kCounterCount> listIdInProcess{{
    {16, 15, 20, 42},  // research: engineer, chemist, teacher, inventor
    {4, 29, 41},       // battles: scout, demolitionist, artillery captain
    {6, 11, 32},       // food: cook, botanist, beekeeper
    {2, 12, 19},       // iron: welder, stonemason, blacksmith
    {22, 0, 35},       // blood: field nurse, medic, surgeon
    {13, 18, 33},      // electricity: radio operator, night watch, electrician
    {14, 21, 26, 38},  // oil: mechanic, courier, well digger, train driver
    {7, 27, 36},       // slot machine: card dealer, singer, innkeeper
    {9, 17, 24, 39},   // factories: surveyor, prospector, trader, geologist
    {8, 30},           // recruiting: tank driver, pilot
    {28, 5, 37},       // head shots: ranger, sharpshooter, falconer
    {25, 1, 23},       // evolving: armourer, gunsmith, clockmaker
    {10, 34},          // soldiers: drill sergeant, tailor
    {31, 3, 40},       // daily missions: adjutant, quartermaster, cartographer
}};

}  // namespace

std::span<const int> BeautyDataManager::ListIdInProcess(int order) {
    return GetBeautyProcess::IsCounter(order) ? listIdInProcess[order] : std::span<const int>();
}

int BeautyDataManager::ProcessOfHouse(ResourceHouseType houseType) {
    switch (houseType) {
        case ResourceHouseType::House: return GetBeautyProcess::kBoughtHouseResources;
        case ResourceHouseType::Turbine: return GetBeautyProcess::kBoughtTurbineResources;
        case ResourceHouseType::Garage: return GetBeautyProcess::kBoughtGarageResources;
        case ResourceHouseType::Hospital: return GetBeautyProcess::kBoughtHospitalResources;
        case ResourceHouseType::Security:
        case ResourceHouseType::Barrier: break;
    }
    return GetBeautyProcess::kBoughtWallResources;
}

void BeautyDataManager::CheckAllBeautyProcesses() {
    for (int order = 0; order < GetBeautyProcess::kCounterCount; ++order) CheckBeautyProcess(order);
}

void BeautyDataManager::CheckBeautyProcess(int order) {
    if (!GetBeautyProcess::IsCounter(order) || isAwarding[order]) return;
    if (data.process.GetProcessValue(order) >= ownConditionValues[order]) DoneProcessGetBeauty(order);
}

void BeautyDataManager::DoneProcessGetBeauty(int order) {
    std::vector<int> shown, owned, fresh;
    for (const int id : ListIdInProcess(order)) {
        const Status status = GetBeautyStatus(id);
        if (status == Status::Locked) continue;
        shown.push_back(id);
        (status == Status::Owned ? owned : fresh).push_back(id);
    }
    const std::vector<int>& candidates = !owned.empty() && Master::RandomRate(kOwnedPrizeRate) ? owned : fresh;
    if (candidates.empty()) return;  // the counter keeps its value, and the next check tries again

    isAwarding[order] = true;
    const auto setup = [] {
        BeautyAvaViewDialog& dialog = *Dialog::GetBeautyAvaViewDialogI;
        dialog.SetupRandomGetBeauty();
        dialog.btn->onClick.Set(&dialog, [] { Dialog::Instance->OnClickCloseDialog(); });
    };
    const auto award = [this, order, prize = Master::RandomInList(candidates)] { Award(order, prize); };
    Dialog::Instance->OpenBeautyAvaViewDialog(std::move(shown), setup, WhileAlive(this, award));
}

void BeautyDataManager::Award(int order, int id) {
    if (!std::exchange(isAwarding[order], false)) return;  // earned by a game that has been reset since
    ChangeBeautyProcessValue(order, -ownConditionValues[order]);
    GetCardPanel::Instance->ShowCard(std::make_shared<BeautyCard>(ToFloat(id)));
    // An award can break into any other reveal, such as a chapter's, which must still get its ending.
    GetCardPanel::OnGetDone = WhileAlive(this, [this, order, interrupted = GetCardPanel::OnGetDone] {
        Call(interrupted);
        CheckBeautyProcess(order);
    });
}

}  // namespace wk
