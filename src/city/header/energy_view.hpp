// The energy counter, with the countdown to its next point. A tap offers the refill.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class Button;
class Text;

class EnergyView : public Singleton<EnergyView> {
private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void Refresh() const;
    void ShowTime(int seconds) const;

    Ref<Button> energyBtn;
    Ref<Text> valueText;
    Ref<Node> timeBg;
    Ref<Text> timeText;
};

}  // namespace wk
