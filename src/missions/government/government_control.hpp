// The government quiz's page: four gauges, a councillor with a question, and the two answers to it.
#pragma once

#include <array>
#include <optional>

#include "engine/core/node.hpp"
#include "missions/data/government_data.hpp"

namespace wk {

class ChangeTextLanguageControl;
class SwingingIcon;
class Image;
class KitButton;
class ProgressBar;
class RigPlayer;
class Text;

// It sits on the benefit centre's node and lays itself out on one of its pages.
class GovernmentControl : public Singleton<GovernmentControl> {
public:
    explicit GovernmentControl(Node& page) : page(page) {}

    Ref<KitButton> buySuggestBtn;  // the story's first hint is bought here

    // Once the story has introduced the quiz.
    void Setup();
    void InitNote() const;
    void AnimSuggestBtn() const;
    void StopAnimSuggestBtn() const;

private:
    struct Gauge {
        Ref<KitButton> elementDesBtn;
        Ref<Image> elementStateIcon;  // what the chosen answer would do
        Ref<ProgressBar> elementFillAmount;
        Ref<Text> elementBuffText;
        Ref<Node> nameTextTrans;
    };

    void OnBuild() override;
    static Gauge BuildGauge(Node& parent, int order);
    void BuildHall(Node& hall);
    void BuildChoices();
    void OnCreate() override;
    void OnStart() override;

    void UpdateElementProgress(int order, int seconds) const;
    void UpdateTaskTime(int seconds) const;
    void ActionOnChangeTaskTurn(int turn);
    void SetupNextTaskText() const;
    void SetupQues();
    void ShowChoice() const;

    void OnClickAnswerOption(bool isAnswer1);
    void OnClickNextTask();
    void Answer(bool isAnswer1);
    void OfferTasks();
    void OnClickBuySuggestBtn();
    template <class Purchase>
    void BindPurchase(Purchase action, Action onPaid);

    Ref<Node> page;
    std::array<Gauge, GovernmentData::kElementCount> gauges;
    Ref<Node> audience;  // the asker and the question
    Ref<Node> emptyHall;
    Ref<RigPlayer> asker;
    Ref<Node> bubble;
    Ref<Node> namePlate;
    Ref<ChangeTextLanguageControl> titleChar;
    Ref<ChangeTextLanguageControl> quesText;
    std::array<Ref<KitButton>, 2> answerBtn;  // the icon is the tick box
    Ref<KitButton> nextTaskBtn;
    Ref<ChangeTextLanguageControl> nextTaskTimeText;
    Ref<SwingingIcon> suggestSwing;
    Ref<ChangeTextLanguageControl> suggestionsText;

    std::optional<bool> isChoose1;  // empty until an answer is chosen
};

}  // namespace wk
