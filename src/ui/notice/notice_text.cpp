/*
 * Runs three displays that work independently: a bubble that types its text, gains that float up,
 * and a banner. A flash text is looked up, measured by TextSizeCalculator, then opened and typed
 * by OpenBubble, whose final callback starts the timer that leads to OffText. Gains wait in a
 * queue, and a single loop launches them on pooled nodes. The banner opens at once and closes by
 * its own timer.
 */
#include "ui/notice/notice_text.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/data/tech_card.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/notice/text_size_calculator.hpp"

namespace wk {
namespace {

constexpr float kReadingTime = 2;
constexpr float kSecondsPerLetter = 0.015f;
constexpr float kBubblePadding = 110;
constexpr float kBannerTime = 2;

Tween Fade(CanvasGroup& group, float from, float to, float seconds) {
    // Set at once, so the group does not show its old alpha before the tween's first step.
    group.alpha = from;
    return tween::Field(group, group.alpha, to, seconds);
}

}  // namespace

// The flash text

void NoticeText::ShowFlashText(std::string category, std::string key, std::vector<std::string> listSt) {
    ShowText(TextData{std::move(category), std::move(key), std::move(listSt)}, HideAfter(kReadingTime));
}

void NoticeText::ShowFlashText(std::string st, float delayTime) { ShowText(std::move(st), HideAfter(delayTime)); }

Action NoticeText::HideAfter(float seconds) {
    // Returns an action instead of starting the clock, because the wait has to begin after the
    // last letter. The timer is held in showTextCorou, where the next ShowText can stop it.
    return [this, seconds] { Restart(showTextCorou, Master::WaitAndDoIE(seconds, [this] { OffText(); })); };
}

void NoticeText::ShowText(const TextData& words, Action onDone) {
    // A key without a word becomes an empty string, and the bubble still opens.
    ShowText(LanguageManager::GetWord(words).value_or(""), std::move(onDone));
}

void NoticeText::ShowText(std::string st, Action onDone) {
    // A hide timer or fade-out left from the previous text would otherwise close the bubble under
    // the new one.
    showTextCorou.Stop();
    Tweens::Kill(*textBg);
    Tweens::Kill(*text);
    if (isSetup) return;

    // Stays true until OpenBubble runs. A text that comes in between returns above, and its
    // `onDone` is not called.
    isSetup = true;
    PlaySound("05_BackButton");
    const float textLength = text->node().Size().x;
    // The text is captured by value because the answer comes after this call has returned. Only
    // the height is used, as the width is fixed by the layout.
    const auto open = [this, st, onDone = std::move(onDone)](Vec2 size) { OpenBubble(st, size.y, onDone); };
    TextSizeCalculator::Instance->GetSizeChatText(st, textLength, kFontSize, false, WhileAlive(this, open));
}

void NoticeText::OpenBubble(const std::string& st, float height, Action onDone) {
    isSetup = false;
    text->node().placement.sizeDelta.y = height;
    // Emptied so that the previous words do not show during the fade-in; typing starts when the
    // fade ends.
    text->SetText("");
    textBg->node().placement.sizeDelta.y = height + kBubblePadding;
    textBg->SetActive(true);
    textBg->node().SetAsLastSibling();
    npc->Loop("talk");

    const auto finish = [this, onDone = std::move(onDone)] {
        npc->Play("talk", "idle");
        Call(onDone);
    };
    // A flash text of 40 letters fades in for 0.2 seconds, types for 0.6, stays for 2 and fades
    // out for 0.2.
    Fade(*textBg, 0, 1, fadeTime).OnComplete(this, [this, st, finish] {
        DOTweenManager::TweenRunTextVelocity(*text, st, kSecondsPerLetter).OnComplete(this, finish);
    });
}

void NoticeText::OffText() {
    Fade(*textBg, 1, 0, fadeTime).OnComplete(this, [this] { textBg->SetActive(false); });
}

void NoticeText::ShowTextCannotUseCardBuff(const TechCard& cardData) {
    constexpr const char* kCategory = "reward video card";
    switch (cardData.level) {
        case LevelCard::COMMON: return ShowFlashText(kCategory, "common used");
        case LevelCard::RARE: return ShowFlashText(kCategory, "rare used");
        case LevelCard::VERYRARE: return ShowFlashText(kCategory, "very rare used");
    }
}

void NoticeText::ShowTextReceivedReward() { ShowFlashText("reward", "received reward"); }

void NoticeText::ShowNotEnough(CurrencyType type) {
    ShowFlashText("general", "not enough " + std::string(EnumName(type)));
}

void NoticeText::ShowNextUpdate() { ShowFlashText("general", "next update"); }

void NoticeText::ShowCannotSendMess(int time) { ShowFlashText("general", "cannot send mess", {std::to_string(time)}); }

void NoticeText::ShowCurrencies(CurrencyType currencyType) {
    const int index = static_cast<int>(currencyType);
    // The enumerator's value is both the index into the currencies and the end of the word key, so
    // reordering the enum affects both.
    const Number& amount = UserAssetManager::Instance->Currencies()[index];
    ShowFlashText("general", "current currency " + std::to_string(index), {amount.FullInforNumber(false)});
}

// Floating gains

void NoticeText::ShowGetExp(const Number& amount) {
    constexpr int kExpCard = 1;
    SetAndShowText2({{"general", "+ exp", {amount.DisplayNumber()}}, LoadSource::NormalCardSprite_S(kExpCard)});
}

void NoticeText::ShowGetIntimacy(const Number& amount) {
    SetAndShowText2({{"beauty", "+ intimacy", {amount.DisplayNumber()}}});
}

void NoticeText::SetAndShowText2(Text2Data text2Data) {
    listCurrentText2.push_back(std::move(text2Data));
    // A running loop picks up the new entry by itself. A second loop would break the spacing
    // between gains.
    if (!isShowingText2) Start(ShowText2IE());
}

Task NoticeText::ShowText2IE() {
    isShowingText2 = true;
    while (!listCurrentText2.empty()) {
        Node& gain = TakeGain();
        // Reads the front entry by reference, so the entry is popped only afterwards. Each flight
        // runs on its own while the loop waits: three queued gains start at 0, 0.1 and 0.2
        // seconds.
        LayGain(gain, listCurrentText2.front());
        Start(FloatIE(gain));
        listCurrentText2.pop_front();
        co_await RealSeconds(timePerText2);
    }
    isShowingText2 = false;
}

// Builds a node only when none is free. A flight takes 0.85 seconds and launches are 0.1 apart, so
// a steady stream needs about nine nodes.
Node& NoticeText::TakeGain() {
    if (listTextObj2Available.empty()) listTextObj2Available.emplace_back(BuildGain());
    Node& gain = *listTextObj2Available.front();
    listTextObj2Available.erase(listTextObj2Available.begin());
    gain.SetParent(*textBg2);
    return gain;
}

Task NoticeText::FloatIE(Ref<Node> gain) {
    constexpr float kPopTime = 0.25f;
    constexpr float kRiseTime = 0.6f;
    constexpr float kRise = 300;
    constexpr float kShrinkTime = 0.1f;
    constexpr float kRisingScale = 0.75f;
    constexpr float kLastAlpha = 0.5f;

    auto& group = *gain->Get<CanvasGroup>();
    DOTweenManager::TweenScale(*gain, 0, 1, kPopTime);
    co_await Fade(group, 0, 1, kPopTime);
    DOTweenManager::TweenMoveAnchorTimeY(*gain, 0, kRise, kRiseTime);
    DOTweenManager::TweenScale(*gain, 1, kRisingScale, kShrinkTime);
    // As long as the rise beside it, so waiting for the fade also covers the movement.
    co_await Fade(group, 1, kLastAlpha, kRiseTime).SetEase(Ease::InCubic);
    // The new parent is inactive, which hides the gain while it is still at half alpha. LayGain
    // and the next flight set its position, scale and alpha again.
    gain->SetParent(*availableTrans);
    listTextObj2Available.push_back(gain);
}

// The banner

void NoticeText::ShowCompleteConstruct() {
    // The banner may still be open or closing from the last call, and the end of an old closing
    // fade would switch the new one off.
    Tweens::Kill(*imageBg);
    Tweens::Kill(sunshine->node());
    Tweens::Kill(*sunshine);

    constructCompletionBg->SetActive(true);
    constructCompletionBg->GetInChildren<ParticleSystem>()->Play();
    DOTweenManager::TweenScaleY(*imageBg, 0, 1, scaleTime);
    // The last close left the light at alpha 0.
    sunshine->color.a = 1;
    DOTweenManager::ScaleBlinkEffect(sunshine->node());
    Restart(showCompleteConstructCorou, Master::WaitAndDoIE(kBannerTime, [this] { CloseCompleteConstruct(); }));
}

void NoticeText::CloseCompleteConstruct() {
    DOTweenManager::TweenScaleY(*imageBg, 1, 0, scaleTime);
    // Lasts as long as the fold above, so switching the banner off here cuts neither short. The
    // blink is stopped only once the light can no longer be seen.
    DOTweenManager::TweenChangeAlpha(*sunshine, 1, 0, fadeTime).OnComplete(this, [this] {
        Tweens::Kill(sunshine->node());
        constructCompletionBg->SetActive(false);
    });
}

}  // namespace wk
