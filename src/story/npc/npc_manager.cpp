/*
 * Plays a queue of spoken lines. The front of `callList` is the line on show and stays there until
 * the next button is pressed, so the queue also tells who is on stage. The shade and the box are
 * visible only while it holds something.
 */
#include "story/npc/npc_manager.hpp"

#include "engine/canvas/text.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/kit/speech.hpp"

namespace wk {
namespace {

// Guards the indexing of `npcObj` and `npcNames`, which both have `kNpcs` entries: 0 to 4 pass, -1
// and 5 do not.
bool IsNpc(int npcOrder) { return npcOrder >= 0 && npcOrder < NPCManager::kNpcs; }

}  // namespace

void NPCManager::OnCreate() {
    callList.clear();
    nextBtn->onClick.Add(this, [this] { OnClickNextBtn(); });
    SetDefault();
}

void NPCManager::SetDefault() {
    for (int npc = 0; npc < kNpcs; ++npc) SetNPCAnim(npc, false);
    contentObj->SetActive(false);
    blockInputPanel->SetActive(false);
}

void NPCManager::CallNPCDialog(int npcOrder, int contentOrder, std::vector<std::string> listSt) {
    const Call call{npcOrder, contentOrder, std::move(listSt)};
    CallNPCDialog({&call, 1});
}

void NPCManager::CallNPCDialog(std::span<const Call> calls) {
    // Read before the queue is cleared, as its front is the only record of who is on stage.
    const int speaking = callList.empty() ? -1 : callList.front().npcOrder;
    callList.clear();
    for (const Call& call : calls) {
        if (IsNpc(call.npcOrder)) callList.push_back(call);
    }
    // Whoever was cut short leaves, unless she also speaks first now.
    if (speaking >= 0 && (callList.empty() || callList.front().npcOrder != speaking)) SetNPCAnim(speaking, false);
    // Reached when no line was given or every speaker was out of range.
    if (callList.empty()) return SetOffContent();
    Show();
}

void NPCManager::Show() {
    blockInputPanel->SetActive(true);
    SetContent(callList.front());
    SetNPCAnim(callList.front().npcOrder, true);
}

void NPCManager::SetContent(const Call& call) {
    contentObj->SetActive(true);
    box->name->SetLiteral(npcNames[call.npcOrder]);
    const std::string key = std::to_string(call.contentOrder);
    // A key without a text types an empty line, and the player can still press on.
    box->Type(Text::Escape(LanguageManager::GetWord("NPC speech", key, call.inserts).value_or("")));
}

// A speaker who is on stage already slides on from where she stands.
void NPCManager::SetNPCAnim(int npcOrder, bool isGoIn) {
    Node& portrait = *npcObj[npcOrder];
    // Ends a slide still running, which would otherwise go on moving a portrait that has just been
    // put away.
    Tweens::Kill(portrait);
    if (isGoIn) {
        portrait.SetActive(true);
        DOTweenManager::TweenMoveAnchorTimeX(portrait, 0, kSlideSeconds);
        return;
    }
    portrait.SetActive(false);
    portrait.placement.position.x = kOffStageX;
}

void NPCManager::OnClickNextBtn() {
    if (callList.empty()) return;
    const int speaker = callList.front().npcOrder;
    // Decided before the erase, while both lines are in the queue. With speakers 2, 2, 4, the
    // first press keeps 2 on stage and the second sends her off before 4 slides in.
    if (callList.size() < 2 || callList[1].npcOrder != speaker) SetNPCAnim(speaker, false);
    callList.erase(callList.begin());
    if (callList.empty()) return SetOffContent();
    Show();
}

// Leaves the portraits alone; callers have already sent the last speaker off.
void NPCManager::SetOffContent() {
    box->Stop();
    blockInputPanel->SetActive(false);
    contentObj->SetActive(false);
}

}  // namespace wk
