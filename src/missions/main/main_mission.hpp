// Runs the main missions for the player: the rows of the chapter, claims, go-tos and the chapter's own reward.
#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "foundation/text/text_data.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

// It lives for the whole run, because missions count in every scene. An `order` is a mission's place in the chapter.
class MainMission : public Singleton<MainMission> {
public:
    static inline Event<bool> OnMainMissionSetupDone;  // whether there is a chapter
    // The finished chapter. The record has moved on by then, but the next chapter is not set up yet.
    static inline Event<int> OnGetRewardDoneChapter;
    static inline Event<int> OnGetRewardDoneSingleMission;  // after its cards

    // "Chapter 3", and its name.
    static std::array<TextData, 2> GetTitleChapter(int chapter);
    static bool IsMissionUnLock(int order);

    // Makes the open card-package view claim this mission.
    void OfferClaim(int order);
    void GetReward(int order);
    // Leads the player to where the mission is done.
    static void GoToMission(int order);

private:
    void OnCreate() override;
    void InitNote();
    void SetupRewardView();

    void OnChapterReady(bool hasChapter);
    static void CheckAllDoneMission();
    void ActionOnMissionDone(int order);
    static void ActionOnMissionChangeValue(int order);
    void UpdateElementBtn(int order);

    void OnClickGetMissionReward(int order);
    static void OnClickGotoMission(int order);

    void ActionShowRewardCompleteChapter();
    void RevealChapterReward(CardList rewards, std::size_t next);
};

}  // namespace wk
