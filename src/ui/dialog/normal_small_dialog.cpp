#include "ui/dialog/normal_small_dialog.hpp"

#include "city/data/tech_card.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr std::string_view kInfo = "Dialog/info";
constexpr std::string_view kWarning = "Dialog/warning";
constexpr std::string_view kCards = "Dialog/cards";
constexpr std::string_view kGift = "Dialog/gift";
constexpr std::string_view kDiamonds = "Card/large_diamond";
constexpr std::string_view kShield = "Dialog/shield";

const TextData kInformation{"UI", "information"};
const TextData kNoTitle{"general", "blank text", {""}};

}  // namespace

void Dialog::OpenNormalSmallDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto reset = [] { NormalSmallDialogI->SetupDialog(); };
    OpenDialog({NormalSmallDialogI, Both(reset, onSetupDialog), onCloseDialog});
}

void NormalSmallDialog::SetupDialog() {
    for (const auto& button : btn) {
        button->SetActive(false);
        button->SetInteractable(true);
    }
    contentText->listInsertedString.clear();
}

void NormalSmallDialog::SetupTitleInforCard() {
    titleText->SetText(kInformation);
    emblem->sprite = kit::Art(kCards);
}

void NormalSmallDialog::SetupViewInforCard(const ItemCardBase& data) {
    SetupTitleInforCard();
    contentText->SetText(data.GetInformationDescription());
}

void NormalSmallDialog::SetupGetCard(const ItemCardBase& data) {
    SetupViewInforCard(data);
    ShowMain(ButtonTone::Gold, "claim");
}

void NormalSmallDialog::SetupRemoveCard(const TechCard& data) {
    SetupViewInforCard(data);
    ShowCardButton("remove", false);
}

void NormalSmallDialog::SetupToUseCard(const TechCard& data) {
    SetupViewInforCard(data);
    ShowMain(ButtonTone::Blue, "use");
    ShowCardButton("sell", true);
    btn[kCard]->price->SetText("+" + std::to_string(data.DiamondForSellCard()));
}

void NormalSmallDialog::SetupReceiveVRPackage(int orderPg, int coeff) {
    ShowMessage(kGift, kInformation,
                orderPg == 0 ? TextData{"reward video card", "receive des pg 0", {std::to_string(coeff)}}
                             : TextData{"reward video card", "receive des pg 1"});
    ShowMain(ButtonTone::Gold, "claim");
}

void NormalSmallDialog::SetupGetDiamondPackage(const Number& amount) {
    ShowMessage(kDiamonds, {"UI", "reward"}, {"reward", "get diamond package", {amount.DisplayNumber()}});
    ShowMain(ButtonTone::Gold, "claim");
}

void NormalSmallDialog::SetupGrantedItem() {
    ShowMessage(kGift, {"reward", "granted title"}, {"reward", "granted content"});
    ShowMain(ButtonTone::Gold, "ok");
    btn[kMain]->onClick.Set(this, [] { Dialog::Instance->OnClickCloseDialog(); });
}

void NormalSmallDialog::SetupMissedReward() {
    ShowMessage(kGift, {"benefit reward", "missed topic"}, {"benefit reward", "missed content"});
    ShowVideo("claim");
}

void NormalSmallDialog::SetupToSpinCard(int diamond) {
    ShowMessage(kDiamonds, {"lucky treasure", "spin by diamond title"},
                {"lucky treasure", "spin by diamond content", {std::to_string(diamond)}});
    ShowMain(ButtonTone::Blue, "spin");
}

void NormalSmallDialog::SetupGotoSlotMachine() {
    ShowMessage("Dialog/slots", {"slot machine", "slot machine"}, {"slot machine", "go to"});
    ShowMain(ButtonTone::Blue, "ok");
}

void NormalSmallDialog::SetupWarningDeleteData() {
    ShowMessage(kWarning, {"login", "del data tit"}, {"login", "del data content"});
    ShowMain(ButtonTone::Blue, "continue");
}

void NormalSmallDialog::SetupLinkFail() {
    ShowMessage(kWarning, {"login", "link fail tit"}, {"login", "link fail content"});
}

void NormalSmallDialog::SetupConflictLogin() {
    ShowMessage(kWarning, {"login", "conflict login tit"}, {"login", "conflict login content"});
    ShowMain(ButtonTone::Blue, "continue");
}

void NormalSmallDialog::SetupReplaceKeptGame() {
    ShowMessage(kWarning, {"login", "replace tit"}, {"login", "replace content"});
    ShowMain(ButtonTone::Red, "continue");
}

void NormalSmallDialog::SetupMaintain() {
    ShowMessage("Dialog/barrier", {"general", "maintain title"}, {"general", "maintain content"});
    ShowMain(ButtonTone::Blue, "open");
}

void NormalSmallDialog::SetupFeatureForNextVer() {
    ShowMessage("Dialog/barrier", {"UI", "notice"}, {"general", "next update"});
    ShowMain(ButtonTone::Blue, "ok");
}

void NormalSmallDialog::SetupSpeedUpSpawnArmies() {
    const BattleFieldStats& stats = PullSourceManager::commonData.battleFieldStats;
    ShowMessage("Dialog/stopwatch", {"UI", "speed up"},
                {"battle field",
                 "speed up description",
                 {std::to_string(stats.speedUpSpawnAdsCoeff), std::to_string(stats.speedUpTime)}});
    ShowVideo("speed up");
}

void NormalSmallDialog::SetupExitBattleScene() {
    ShowMessage(kWarning, {"battle field", "exit title"}, {"battle field", "exit content"});
    ShowMain(ButtonTone::Red, "exit");
}

void NormalSmallDialog::SetupCannotOpenDefense() {
    ShowMessage(kShield, {"UI", "defense"}, {"battle field", "cannot defense"});
}

void NormalSmallDialog::SetupOpenAutoAndDefenseBattleField() {
    ShowMessage(kShield, {"battle field", "special ability"}, {"battle field", "special ability descipt"});
    ShowMain(ButtonTone::Blue, "ok");
}

void NormalSmallDialog::SetupBonusSoldierGuide() {
    ShowMessage(kInfo, {"UI", "guide"}, {"battle field", "bonus soldier guide"});
    ShowMain(ButtonTone::Blue, "ok");
}

void NormalSmallDialog::WarningOutDateBeauty() {
    ShowMessage(kWarning, {"UI", "warning"}, {"beauty", "warning date"});
    ShowMain(ButtonTone::Red, "quit");
}

void NormalSmallDialog::SetupNotEnoughEnergy(const Number& numb) {
    ShowMessage("Dialog/energy", {"general", "energy"}, {"general", "not enough energy"});
    ShowPrice(numb);
}

void NormalSmallDialog::SetupBuyStickerPanel(const Number& numb) {
    ShowMessage("Dialog/sticker", {"UI", "buy sticker pg"}, {"UI", "sticker des"});
    ShowPrice(numb);
}

void NormalSmallDialog::SetBuyMoreTurn(int turn, const Number& diamondPrice) {
    ShowMessage(kDiamonds, kNoTitle,
                {"general", "buy more item", {diamondPrice.DisplayNumber(), std::to_string(turn)}});
    ShowMain(ButtonTone::Gold, "ok");
}

void NormalSmallDialog::SetBuyGovernmentSuggest(int turn, const Number& diamondPrice) {
    ShowMessage(kDiamonds, kNoTitle,
                {"government", "suggestion buy", {diamondPrice.DisplayNumber(), std::to_string(turn)}});
    ShowMain(ButtonTone::Gold, "ok");
}

void NormalSmallDialog::SetupGovernmentDes(int order) {
    constexpr std::array kElements{"economy", "society", "army", "environment"};
    if (order < 0 || order >= std::ssize(kElements)) return;
    const std::string key = kElements[order];
    ShowMessage(kInfo, {"government", key}, {"government", key + " des"});
}

void NormalSmallDialog::ShowMessage(std::string_view picture, const TextData& title, const TextData& message) {
    emblem->sprite = kit::Art(picture);
    titleText->SetText(title);
    contentText->SetText(message);
}

void NormalSmallDialog::ShowMain(ButtonTone tone, std::string label) {
    btn[kMain]->SetActive(true);
    btn[kMain]->SetTone(tone);
    btn[kMain]->label->SetText("UI", std::move(label));
}

void NormalSmallDialog::ShowVideo(std::string label) {
    btn[kVideo]->SetActive(true);
    btn[kVideo]->label->SetText("UI", std::move(label));
}

void NormalSmallDialog::ShowPrice(const Number& diamonds) {
    btn[kPrice]->SetActive(true);
    btn[kPrice]->price->SetText(diamonds.DisplayNumber());
}

}  // namespace wk
