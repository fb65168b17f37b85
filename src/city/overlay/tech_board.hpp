// The board that slides in from the left of the city and shows what the running tech cards give.
#pragma once

#include <array>

#include "city/data/tech_card.hpp"
#include "engine/core/node.hpp"

namespace wk {

class Button;
class ChangeTextLanguageControl;
class Image;
class Text;

struct RunningTechInfor {
    Ref<Button> obj;
    Ref<Image> icon;
    Ref<ChangeTextLanguageControl> valueText;
    Ref<Text> timeText;

    void UpdateText(int time) const;
};

// Its node is anchored to the screen's left edge.
class TechBoard : public Component {
public:
    Ref<Button> openInforTechBoardBtn;
    std::array<RunningTechInfor, kEnumCount<CardTechType>> listRunningTechInfor;  // by CardTechType

private:
    static constexpr float kOpenX = 418;
    static constexpr float kClosedX = -315;

    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void RefreshRow(CardTechType type) const;
    void RefreshNotice(CardTechType type) const;
    void Slide();
    void ShowHandle(bool isOpen) const;

    Ref<Node> iconTechBoard;
    Ref<Node> arrow;
    bool isOpenTechInforBoard = false;  // from the start of opening to the end of closing
};

}  // namespace wk
