/*
 * Draws one radar blip as a button whose face shows the rarity, with the kind's icon on top and a
 * highlight behind. Display, notice and selection are set by separate calls and none resets
 * another, so whoever reuses a blip must set all three.
 */
#include "worldmap/signals/signal.hpp"

#include "foundation/assets/load_source.hpp"
#include "ui/kit/kit.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

constexpr NoticeSpot kDoneDot{{0, 0}, {0.68f, 0.8f}};
constexpr float kIconSide = 0.5f;  // of the badge

}  // namespace

void Signal::OnBuild() {
    // The root has the selected size, 212, from the start, so only the button grows from 170 when
    // the blip is picked.
    node().placement = at::Centre(0, 0, kSelectedSide, kSelectedSide);
    highlight = kit::Picture(node(), "highlight", at::Fill(), "Signal/highlight");
    highlight->SetActive(false);
    button = kit::IconButton(node(), "signalLevelImage", at::Centre(0, 0, kSide, kSide), "Signal/signaltype_r");
    signalLevelImage = button->face;
    // The icon's side is 170 * 0.5 = 85.
    signalTypeIcon = kit::Picture(button->node(), "signalTypeIcon",
                                  at::Centre(0, 8, kSide * kIconSide, kSide * kIconSide), "Signal/signaltype_battle");
}

void Signal::SetSignalDisplay(const BattleData::SignalData& signal) {
    signalLevelImage->sprite = LoadSource::SignalLevel(signal.diffLevel);
    signalTypeIcon->sprite = LoadSource::SignalType(signal.type);
}

void Signal::SetNotice(bool isOn) {
    NoticeEffectManager& notices = *NoticeEffectManager::Instance;
    // The notice hangs on the button's node, so switching it off must name that same node.
    Node& badge = button->node();
    if (isOn)
        notices.SetNoticeIcon(badge, kDoneDot, false);
    else
        notices.SetOffNoticeIcon(badge);
}

void Signal::SetSelected(bool isSelected) {
    highlight->SetActive(isSelected);
    const float side = isSelected ? kSelectedSide : kSide;
    button->node().SetSize({side, side});
}

}  // namespace wk
