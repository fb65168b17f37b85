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
#include "ui/kit/speech.hpp"
#include "ui/widgets/gray_panel.hpp"

namespace wk {
namespace {

constexpr std::array npcNames{"commander", "jacob", "beast"};  // under [NPC names]
constexpr float kSlideSeconds = 0.1f;
constexpr float kOffStage = 330;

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
    box->name->SetLiteral(NameOf(speech.name));
    // She talks while the line types, and goes quiet once it is all there and her voice, which may start late, is done.
    Speaker().Loop("talk");
    box->Type(
        Text::Escape(LanguageManager::GetWord("NPC speech", line.contentKey, line.listSt).value_or("")),
        [this] { return !delayVoiceCorou.IsRunning(); }, [this] { Speaker().Loop("idle"); });

    AudioPlayer::Instance->StopAllTutSound();
    if (line.voice.empty()) return;
    const auto speak = [voice = line.voice] { PlaySound(voice); };
    if (line.delayVoiceTime > 0)
        delayVoiceCorou = Start(Master::WaitAndDoIE(line.delayVoiceTime, speak));
    else
        speak();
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
    box->Stop();
    Tweens::Kill(*currentNpcTrans);
    std::exchange(currentNpcTrans, {})->SetParent(*listLoadedNpcTrans);
    contentObj->SetActive(false);
    npcObj->SetActive(false);
    GrayPanel::Instance->panel->SetActive(false);
}

}  // namespace wk
