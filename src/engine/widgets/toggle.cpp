/*
 * Keeps a group to one lit toggle: a toggle joining late goes off silently, and one switching on
 * puts the previous one off before reporting.
 */
#include "engine/widgets/toggle.hpp"

namespace wk {

Toggle* ToggleGroup::Selected() const {
    for (const auto& member : members_)
        if (member && member->IsOn()) return member.Get();
    return nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    const Ref<Toggle> self = this;
    if (group_) std::erase(group_->members_, self);
    group_ = group;
    if (!group) return;
    if (group->Selected()) SetOnSilently(false);
    std::erase_if(group->members_, [](const Ref<Toggle>& member) { return !member; });
    group->members_.push_back(self);
}

void Toggle::Click() {
    if (!isOn_ || !group_ || group_->allowSwitchOff) SetOn(!isOn_);
    Button::Click();
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn == isOn_) return ShowMarks();
    // Found before isOn_ changes, since Selected() could otherwise return this toggle itself.
    Toggle* previous = isOn && group_ ? group_->Selected() : nullptr;
    isOn_ = isOn;
    ShowMarks();
    if (previous) previous->Set(false, notify);
    // Turning the previous one off runs its listeners, which may have flipped this toggle back;
    // then this report is dropped.
    if (notify && isOn_ == isOn) onValueChanged(isOn);
}

void Toggle::ShowMarks() const {
    if (onMark) onMark->SetActive(isOn_);
    if (offMark) offMark->SetActive(!isOn_);
}

}  // namespace wk
