// The radar: up to six signals, each pointing at a spot of the world map. A signal's board tells its rarity, bonus and
// reward, and its button leads to the spot or, once the task there is won, claims the reward.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/army/battle_data_manager.hpp"
#include "ui/dialog/dialog_base.hpp"
#include "ui/kit/controls.hpp"
#include "ui/notice/number_notification.hpp"
#include "worldmap/signals/signal.hpp"

namespace wk {

class RewardsView;

class SignalDialog : public DialogBase {
public:
    static constexpr std::string_view kSignalNote = "signal note";
    static constexpr std::string_view kFirstOpenNote = "first open";
    static constexpr float kSweepSeconds = 3;  // one whole turn

    struct SignalOnMapStats {
        Ref<Signal> obj;
        BattleDataManager::Signal data;
    };

    Ref<Image> radarMap;
    Ref<Node> radarSearch;
    Ref<Node> signalTrans;
    Ref<Node> signalAvailableTrans;
    Ref<KitButton> inforBtn;
    Ref<ChangeTextLanguageControl> radarLevelText;
    Ref<ProgressBar> radarProcessImage;
    Ref<ChangeTextLanguageControl> resetTime;
    Ref<Text> signalNumberText;
    Ref<Text> signalCdText;
    Ref<Node> signalDetailPanel;
    Ref<ChangeTextLanguageControl> signalDesText;
    Ref<RewardsView> rewardsView;
    Ref<KitButton> gotoBtn;
    Ref<Node> boardHint;  // in the board's place while nothing is picked

    std::vector<SignalOnMapStats> listSignals;
    std::optional<SignalOnMapStats> selectingSignal;
    NumberNotification notiControl;

    // Whatever the note's value, on the radar's button of the city or of the world map; no other scene has one.
    static void UpdateSignalNote();
    static std::string NoteName(const BattleData::SignalData& signal);

    void SetupOpenDialog();
    void SetupCloseDialog();
    void OnClickSignalOnMap(const SignalOnMapStats& stats);
    void OnClickGotoBtn();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void RebuildSignals();
    void AddSignal(const BattleDataManager::Signal& signal);
    void RemoveSignal(const BattleDataManager::Signal& signal);
    void SetDoneSignal(const BattleDataManager::Signal& signal);
    void SetupSignalOnMap(SignalOnMapStats& stats);
    void PlaceOnMap(BattleData::SignalData& signal) const;
    Vec2 FreePlace(const Node& marker) const;
    void ResetSignalLayer();
    void ForgetSelection();
    void ShowBoard();
    void HideBoard();
    void UpdateRadarLevel();
    void UpdateRadarProcess();
    void OnSignalValueChange(int turns);
    void OnSignalCdChange(int seconds);
    void OnDayClockChangeTime(int seconds);
    void GoToSignal(const BattleData::SignalData& signal);
    void OfferTurns();
    Signal& TakeMarker();
    Task PopInIE(Ref<Node> marker, float delay);

    bool isShown = false;  // from the opening to the closing; a set-up repeated meanwhile changes nothing
    float sweepAngle = 0;
    int daySecondsLeft = 0;
};

}  // namespace wk
