// The host of every modal dialog: a stack whose top alone can be touched, and one opener for each kind.
#pragma once

#include <array>
#include <vector>

#include "engine/core/node.hpp"
#include "foundation/number/currency.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

class DialogBase;
class EventTrigger;
class UpgradeLvTw;

// The kinds, in alphabetical order here and in the two lists below.
class BeautyAvaViewDialog;
class BeautyGiftStoreDialog;
class CardPackageViewDialog;
class ChangeUserAvaDialog;
class ChangeUserNameDialog;
class ChatDialog;
class CompleteMainMissionDialog;
class DoRescueDialog;
class DoHuntZombieDialog;
class EventsDialog;
class LoginDialog;
class LanguageDialog;
class InforFactoryDialog;
class MissionDialog;
class NormalSmallDialog;
class PlayerProfileDialog;
class RedeemGiftCodeDialog;
class OfflineDialog;
class RewardViewDialog;
class SelectQuantityDialog;
class ResetLevelTankDialog;
class SettingDialog;
class SignalDialog;
class SlotMachineRewardDialog;
class TankProfileDialog;
struct HeavyTanksStats;
struct SoldierStats;
class SignInDialog;
class UpgradedConstructionDialog;
class UpdateNewsDialog;
class UpgradeFactoryDialog;
class UserProfileDialog;

class Dialog : public Singleton<Dialog> {
public:
    // The host outlives scenes: callbacks that use something of a scene want WhileAlive.
    struct DialogData {
        Ref<DialogBase> dialog;
        Action onSetupDialog = {};  // on opening, and again whenever the dialog above it has closed
        Action onCloseDialog = {};  // once, however it was closed
    };

    static inline Event<> OnTheFirstDialogOpen;
    static inline Event<> OnAllDialogsClose;

    static inline Ref<BeautyAvaViewDialog> GetBeautyAvaViewDialogI;
    static inline Ref<BeautyGiftStoreDialog> BeautyGiftStoreDialogI;
    static inline Ref<CardPackageViewDialog> CardPackageViewDialogI;
    static inline Ref<ChangeUserAvaDialog> ChangeUserAvaDialogI;
    static inline Ref<ChangeUserNameDialog> ChangeUserNameDialogI;
    static inline Ref<ChatDialog> ChatDialogI;
    static inline Ref<CompleteMainMissionDialog> CompleteMainMissionDialogI;
    static inline Ref<DoRescueDialog> DoRescueDialogI;
    static inline Ref<DoHuntZombieDialog> DoHuntZombieDialogI;
    static inline Ref<EventsDialog> EventsDialogI;
    static inline Ref<LoginDialog> LoginDialogI;
    static inline Ref<LanguageDialog> LanguageDialogI;
    static inline Ref<InforFactoryDialog> InforFactoryDialogI;
    static inline Ref<MissionDialog> MissionDialogI;
    static inline Ref<NormalSmallDialog> NormalSmallDialogI;
    static inline Ref<PlayerProfileDialog> PlayerProfileDialogI;
    static inline Ref<RedeemGiftCodeDialog> RedeemGiftCodeDialogI;
    static inline Ref<OfflineDialog> OfflineDialogI;
    static inline Ref<RewardViewDialog> RewardViewDialogI;
    static inline Ref<SelectQuantityDialog> SelectQuantityDialogI;
    static inline Ref<ResetLevelTankDialog> ResetLevelTankDialogI;
    static inline Ref<SettingDialog> SettingDialogI;
    static inline Ref<SignalDialog> SignalDialogI;
    static inline Ref<SlotMachineRewardDialog> SlotMachineRewardDialogI;
    static inline Ref<TankProfileDialog> TankProfileDialogI;
    static inline Ref<SignInDialog> SignInDialogI;
    static inline Ref<UpgradedConstructionDialog> UpgradedConstructionDialogI;
    static inline Ref<UpdateNewsDialog> UpdateNewsDialogI;
    static inline Ref<UpgradeFactoryDialog> UpgradeFactoryDialogI;
    static inline Ref<UserProfileDialog> UserProfileDialogI;

    // Each opener is defined in its kind's source file.
    void OpenBeautyAvaViewDialog(std::vector<int> ids, Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenBeautyGiftStoreDialog(int beautyId, Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenCardPackageView(CardList listCardBase, std::array<TextData, 2> desText, Action onSetupDialog = {},
                             Action onCloseDialog = {});
    void OpenCardPackageView(CardList listCardBase, TextData titleText, Action onSetupDialog = {},
                             Action onCloseDialog = {});
    void OpenCompleteMainMissionDialog(int chapter, CardList listReward, Action onSetupDialog = {},
                                       Action onCloseDialog = {});
    void OpenChangeUserAvaDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenChangeUserNameDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenChatDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenEventsDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenLoginDialog(bool ableLogout, Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenLanguageDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenInforFactoryDialog(int type, int factoryNumber);
    void OpenArmyProfileDialog(const HeavyTanksStats& stats);
    void OpenArmyProfileDialog(const SoldierStats& stats);
    void OpenResetTankDialog(const std::array<Currency, 2>& refund, int diamondPrice, Action onConfirm);
    void OpenMissionDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenNormalSmallDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    // A hunt at the camp of this order: a rival is drawn as it opens.
    void OpenPvPSignalDialog(int order, Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenPlayerProfileDialog(std::string playerId, std::string playerName, int avaId, Action onSetupDialog = {},
                                 Action onCloseDialog = {});
    void OpenRedeemGiftCodeDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    // From a rescue building: its order on the world map.
    void OpenRescueSignalDialog(int order, Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenOffRewardDialog(Action onSetupDialog, Action onCloseDialog);
    void OpenRewardViewDialog(CardList listCardBase, std::array<TextData, 2> textDatas, Action onSetupDialog = {},
                              Action onCloseDialog = {});
    void OpenRewardViewDialog(std::vector<Currency> currencies, std::array<TextData, 2> textDatas,
                              Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenSelectQuantity(const Number& maxValue, Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenSettingDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenSignalDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenRewardSlotMachine(const Number& gold, Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenSignInDialog(Action onCloseDialog);
    void OpenUpgradedConstructionDialog(UpgradeLvTw& upgradeLv, Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenUpdateNewsDialog(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenUpgradeFactory(Action onSetupDialog = {}, Action onCloseDialog = {});
    void OpenUserProfileDialog(Action onSetupDialog = {}, Action onCloseDialog = {});

    // Builds the one instance of a kind.
    template <class Kind>
    void AddKind(Ref<Kind>& instance) {
        instance = node().Add<Kind>();
    }

    void OpenDialog(DialogData dialogData);
    // Closes the top dialog. The callback follows the closing effect and the entry's own `onCloseDialog`.
    void OnClickCloseDialog(Action onScaleOffDialog = {});
    // At once and in silence.
    void CloseAllCurrentDialogs();
    static bool CheckOpeningDialog(const DialogBase& dialog);
    // False keeps the blur from closing the top dialog, until the next opening. It swallows touches either way.
    void InteractBlurBg(bool isInteractive);

    bool isOpenDialog = false;  // until the last closing effect has ended

private:
    friend class DialogBase;

    // For openers: the usual sound, and a kind's own work followed by its caller's. Either may be empty.
    static void PlayClick();
    static Action Both(Action first, Action second);
    void OpenRewardView(Action onSetupDialog, Action onCloseDialog);

    void OnBuild() override;
    void OnCreate() override;
    void SetupOpenDialog();
    void SetDisplayDialog(const DialogData& dialogData);
    Node& Shield(const Node& panel);
    void AfterScaleOff(Node& panel);
    void ShowCoveredParts();
    void DeactiveAllDialog();

    std::vector<DialogData> listDialogs;  // bottom first
    std::vector<Ref<Node>> coveredParts;  // the ribbons and close buttons hidden under the top dialog
    Ref<Node> bgDialog;
    Ref<EventTrigger> blurBg;
};

}  // namespace wk
