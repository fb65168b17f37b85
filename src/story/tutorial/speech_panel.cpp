#include "story/tutorial/speech_panel.hpp"

#include <array>

#include "companions/data/beauty_card.hpp"
#include "companions/data/beauty_stats.hpp"
#include "engine/rig/rig_player.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/widgets/gray_panel.hpp"

namespace wk {
namespace {

constexpr std::array npcNames{"commander", "jacob", "beast"};  // under [NPC names]
constexpr float secondPerLetter = 0.025f;
constexpr float kSlideSeconds = 0.1f;
constexpr float kOffStage = 330;
constexpr float kArrowBob = 12;
constexpr float kArrowBobSeconds = 0.4f;

std::string NameOf(tut::NpcName name) {
    if (!name.isBeauty) return LanguageManager::GetWord("NPC names", npcNames.at(name.npcOrder)).value_or("");
    const BeautyStats* stats = BeautyCard::FindStats(name.npcOrder);
    return stats ? TableName(stats->beautyName) : "";
}

}  // namespace

void SpeechPanel::OnCreate() {
    nextBtn->onClick.Add(this, [this] { OnClickNext(); });
}

void SpeechPanel::Show(tut::NPC npc, bool followsSpeech, Action onDone) {
    speech = std::move(npc);
    onSpoken = std::move(onDone);
    currentContentOrder = 0;
    npcObj->SetActive(true);
    GrayPanel::Instance->panel->SetActive(true);
    ArrangeFor(speech.side);

    currentNpcTrans = LoadSpeaker(speech.name);
    currentNpcTrans->SetParent(*npcTrans);
    Speaker().flipX = speech.side == tut::Side::Right;
    if (followsSpeech) ShowLine();
    Start(SlideInIE());
}

Node& SpeechPanel::LoadSpeaker(tut::NpcName name) {
    const auto loaded = std::ranges::find(listNpcTrans, name, &NpcTrans::name);
    if (loaded != listNpcTrans.end()) return *loaded->trans;
    return *listNpcTrans.emplace_back(name, BuildSpeaker(name)).trans;
}

RigPlayer& SpeechPanel::Speaker() const { return *currentNpcTrans->GetInChildren<RigPlayer>(); }

Task SpeechPanel::SlideInIE() {
    const bool isLeft = speech.side == tut::Side::Left;
    const float inward = isLeft ? 1 : -1;
    currentNpcTrans->placement = isLeft ? at::Left(-kOffStage, 0) : at::Right(kOffStage, 0);
    co_await DOTweenManager::TweenMoveAnchorTimeX(*currentNpcTrans, inward * npcTrans->Size().x / 2, kSlideSeconds);
    if (!contentObj->IsActive()) ShowLine();
}

void SpeechPanel::ShowLine() {
    const tut::Line& line = speech.lines.at(currentContentOrder);
    contentObj->SetActive(true);
    npcNameText->SetLiteral(NameOf(speech.name));
    Restart(typing, TypeIE(LanguageManager::GetWord("NPC speech", line.contentKey, line.listSt).value_or("")));

    AudioPlayer::Instance->StopAllTutSound();
    if (line.voice.empty()) return;
    const auto speak = [voice = line.voice] { PlaySound(voice); };
    if (line.delayVoiceTime > 0)
        delayVoiceCorou = Start(Master::WaitAndDoIE(line.delayVoiceTime, speak));
    else
        speak();
}

Task SpeechPanel::TypeIE(std::string text) {
    Tweens::Kill(*contentText);
    Tweens::Kill(*nextArrow);
    nextArrow->SetActive(false);
    Speaker().Loop("talk");
    co_await DOTweenManager::TweenRunTextVelocity(*contentText, Text::Escape(text), secondPerLetter);
    co_await Until([this] { return !delayVoiceCorou.IsRunning(); });
    Speaker().Loop("idle");

    nextArrow->SetActive(true);
    for (float to = -kArrowBob;; to = -to)
        co_await DOTweenManager::TweenMoveAnchorTimeY(*nextArrow, to, kArrowBobSeconds).SetEase(Ease::InOutSine);
}

void SpeechPanel::StopVoice() {
    delayVoiceCorou.Stop();
    const std::string& voice = speech.lines.at(currentContentOrder).voice;
    if (!voice.empty()) MusicBase::StopSound(voice);
}

void SpeechPanel::OnClickNext() {
    if (currentContentOrder + 1 < std::ssize(speech.lines)) {
        StopVoice();
        ++currentContentOrder;
        return ShowLine();
    }
    Hide();
    Call(std::exchange(onSpoken, {}));
}

void SpeechPanel::Hide() {
    if (!currentNpcTrans) return;
    StopVoice();
    StopAllTasks();
    Tweens::Kill(*currentNpcTrans);
    std::exchange(currentNpcTrans, {})->SetParent(*listLoadedNpcTrans);
    contentObj->SetActive(false);
    npcObj->SetActive(false);
    GrayPanel::Instance->panel->SetActive(false);
}

}  // namespace wk
