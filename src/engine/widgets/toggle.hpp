// A button that stays on or off, and a group in which only one is on.
#pragma once

#include <vector>

#include "engine/widgets/button.hpp"

namespace wk {

class Toggle;

class ToggleGroup : public Component {
public:
    // Whether a tap may switch off the one that is on.
    bool allowSwitchOff = false;

    // Null when all are off.
    Toggle* Selected() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members_;
};

class Toggle : public Button {
public:
    // Also when set from code to a new value. In a group, the old one goes off before the new one reports.
    Event<bool> onValueChanged;
    // Optional; each is shown in its state only.
    Ref<Node> onMark;
    Ref<Node> offMark;

    bool IsOn() const { return isOn_; }
    void SetOn(bool isOn) { Set(isOn, true); }
    void SetOnSilently(bool isOn) { Set(isOn, false); }
    void SetGroup(ToggleGroup* group);

    void Click() override;

protected:
    void OnStart() override { ShowMarks(); }

private:
    void Set(bool isOn, bool notify);
    void ShowMarks() const;

    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

}  // namespace wk
