/*
 * Creates the nodes of the quiz page and keeps handles to those that change later. OnBuild adds
 * the four gauges first, then the hall with its councillor, then the answer tray and the two
 * buttons at the bottom. No question, stock or click handler is set here: the pieces are only
 * placed and stored in members for the rest of the class to fill.
 */
#include "city/buildings/swinging_icon.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/rig/rig_player.hpp"
#include "missions/government/government_control.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void GovernmentControl::OnBuild() {
    for (int order = 0; order < std::ssize(gauges); ++order) gauges[order] = BuildGauge(*page, order);
    BuildHall(page->AddChild("hall", at::Fill(28, 356, 28, 606)));
    BuildChoices();
}

// The order of the names must match the `order` of GovernmentDataManager. Each name also serves as
// node name, translation key and picture name, so renaming one touches all three.
GovernmentControl::Gauge GovernmentControl::BuildGauge(Node& parent, int order) {
    constexpr std::array kElements{"economy", "society", "army", "environment"};
    const std::string element = kElements[order];

    Gauge gauge;
    // The cards spread evenly around the centre: orders 0 to 3 land at -409.5, -136.5, 136.5 and
    // 409.5. A step of 273 with a width of 260 leaves 13 between neighbours.
    gauge.elementDesBtn =
        kit::IconButton(parent, element, at::Top((ToFloat(order) - 1.5f) * 273, -184, 260, 310), "Kit/steel");
    Node& card = gauge.elementDesBtn->node();
    gauge.nameTextTrans =
        kit::Words(card, "name", at::TopBand(14, 50, 14), kit::Outlined(38), {"government", element}).node();
    kit::Picture(card, "emblem", at::Top(-50, -142, 136, 136), "Benefit/" + element);
    gauge.elementStateIcon = kit::Picture(card, "elementStateIcon", at::Top(68, -108, 76, 76));
    gauge.elementBuffText = kit::Label(card, "elementBuffText", at::Top(68, -180, 110, 56), kit::Outlined(44));
    gauge.elementFillAmount = kit::Bar(card, "elementFillAmount", at::BottomBand(28, 56, 16));
    return gauge;
}

void GovernmentControl::BuildHall(Node& hall) {
    Node& room = hall.AddChild("room", at::Fill(10));
    // The clip cuts off what reaches beyond the room, such as the asker, who is placed 84 below
    // its edge. The frame hangs on the hall instead, so this clip does not touch it.
    room.Add<Clip>();
    kit::Picture(room, "wall", at::Bottom(0, 0, 1060, 1400).Pivot(0.5f, 0), "Benefit/hall");

    // The asker and the bubble share this parent, so one node can show or hide both, apart from
    // emptyHall.
    audience = room.AddChild("audience", at::Fill());
    asker = audience->AddChild("asker", at::BottomLeft(190, -84)).Add<RigPlayer>();
    bubble = kit::Panel(*audience, "bubble", at::BottomRight(-302, 444, 560, 450), kit::Surface::Bubble).node();
    kit::Picture(*bubble, "tail", at::Left(-7, 90), "Kit/bubble_tail").node().rotation = -90;
    quesText = kit::Words(*bubble, "quesText", at::Fill(32, 24, 32, 28), kit::Prose(44));

    kit::Picture(room, "desk", at::Bottom(0, 0, 1060, 240).Pivot(0.5f, 0), "Benefit/desk");
    namePlate = kit::Picture(room, "namePlate", at::Bottom(0, 54, 640, 76), "Benefit/name_plate").node();
    titleChar = kit::Words(*namePlate, "titleChar", at::Fill(40, 4, 40, 6), kit::Ink(40));

    emptyHall = kit::Panel(room, "emptyHall", at::Bottom(0, 400, 720, 220), kit::Surface::Steel).node();
    kit::Words(*emptyHall, "label", at::Fill(32, 20, 32, 24), kit::Outlined(46).Wrapped(), {"government", "no task"});
    kit::Picture(hall, "frame", at::Fill(), "Benefit/hall_frame");
}

void GovernmentControl::BuildChoices() {
    Node& tray = kit::Panel(*page, "answers", at::BottomBand(232, 356, 28), kit::Surface::Groove).node();
    // Index 0 is the first answer, at 16 from the top, and index 1 the second, at 184. Each row is
    // 158 high, which leaves 10 between them.
    for (int i = 0; i < std::ssize(answerBtn); ++i) {
        KitButton& button = kit::IconButton(tray, "answerBtn" + std::to_string(i),
                                            at::TopBand(16 + ToFloat(i) * 168, 158, 16), "Kit/row");
        button.pressedScale = 0.98f;
        button.icon = kit::Picture(button.node(), "tickBox", at::Left(80, 4, 92, 92), "UI/checkbox_normal");
        button.label = kit::Words(button.node(), "answerText", at::Fill(152, 12, 24, 18), kit::Prose(44).Left());
        answerBtn[i] = button;
    }

    // The price button and the suggestions text share this place, so they would overlap if both
    // were visible.
    const Placement hints = at::BottomLeft(230, 136, 380, 150);
    buySuggestBtn = kit::PriceButton(*page, "buySuggestBtn", hints, ButtonTone::Blue, "Card/small_diamond",
                                     {"government", "suggestions"});
    suggestSwing = buySuggestBtn->node().Add<SwingingIcon>();
    suggestionsText = kit::Words(*page, "suggestionsText", hints, kit::Prose(42));
    nextTaskBtn = kit::TextButton(*page, "nextTaskBtn", at::BottomRight(-330, 136, 580, 150), ButtonTone::Gray);
    nextTaskTimeText = kit::Words(*page, "nextTaskTimeText", at::BottomRight(-330, 38, 580, 44), kit::Ink(34));
}

}  // namespace wk
