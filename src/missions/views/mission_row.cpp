/*
 * Draws one mission card and switches its parts between the states of a mission. The three public
 * button states go through SetBtn, which changes button, reward box and check mark together so
 * that they agree. A controller picks the state first and adds its tap action afterwards.
 */
#include "missions/views/mission_row.hpp"

#include "ui/kit/kit.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {

void MissionRow::OnBuild() {
    Node& card = kit::Panel(node(), "card", at::Fill(), kit::Surface::Row).node();
    kit::Panel(card, "socket", at::Left(112, 4, 176, 176), kit::Surface::Groove);
    rewardBtn = kit::IconButton(card, "rewardBtn", at::Left(112, 6, 168, 168), "UI/box2_close");
    doneMark = kit::Picture(card, "doneMark", at::Left(172, -52, 80, 80), "Icon/check").node();
    doneMark->SetActive(false);
    descriptText = kit::Words(card, "descriptText", at::Fill(224, 16, 304, 92), kit::Ink(42).Left().Wrapped());
    progress = kit::Bar(card, "progress", {{0, 0}, {1, 0}, {-42, 60}, {-532, 52}}, BarTone::Blue);
    activeBtn = kit::TextButton(card, "activeBtn", at::Right(-152, 2, 232, 116), ButtonTone::Blue);
    activeBtn->SetDisabledTint(kWhite);  // its grey face says it already

    Image& cover = kit::Picture(node(), "blockPanel", at::Fill(), "Mission/cover");
    // The cover lies over the whole card and takes the taps, so the reward box beneath does not
    // answer on a blocked row.
    cover.raycastTarget = true;
    blockPanel = cover.node();
    kit::Picture(*blockPanel, "lock", at::Right(-144, 4, 116, 116), "Icon/lock");
    blockPanel->SetActive(false);
}

void MissionRow::SetDescript(const TextData& description) const { descriptText->SetText(description); }

void MissionRow::SetProgress(int value, int target) const {
    progress->SetCount(value, target);
    // 2 of 3 is blue, 3 of 3 green, and a value past the target stays green.
    progress->SetTone(value >= target ? BarTone::Green : BarTone::Blue);
}

void MissionRow::SetBlock(bool isBlocked) const {
    blockPanel->SetActive(isBlocked);
    // The lock picture stands almost where the button does, so only one of them is shown.
    activeBtn->SetActive(!isBlocked);
}

void MissionRow::SetBtn(ButtonTone tone, std::string word, bool isReceived) const {
    // A row passes through several states; without this, the action of the old one would fire
    // together with the new one's.
    activeBtn->onClick.Clear();
    // WeeklyMissionObjs reads this back when it sorts, to tell a received row from a claimable one
    // with an equal bar.
    activeBtn->SetInteractable(!isReceived);
    activeBtn->SetTone(tone);
    activeBtn->label->SetText("UI", std::move(word));
    rewardBtn->face->sprite = boxSprite(isReceived ? 1 : 0);
    doneMark->SetActive(isReceived);
}

void MissionRow::SetHighlight(bool isOn) const {
    constexpr Vec2 kGrowth{30, 30};
    if (isOn)
        NoticeEffectManager::Instance->SetHighlight(activeBtn->node(), kGrowth, true, false);
    else
        NoticeEffectManager::Instance->SetOffHighlight(activeBtn->node());
}

}  // namespace wk
