/*
 * Answers the end of a quick or practice match by handing the end panel the result and, for a win,
 * its cards. The arena is turned away both in EndGame and in MatchRewards, which needs no running
 * match because it takes the mode and head shots as arguments.
 */
#include "worldmap/hunt/flow/zombie_hunt_quick_match_control.hpp"

#include <array>
#include <memory>

#include "city/buffs/buff_manager.hpp"
#include "companions/data/beauty_gift_card.hpp"
#include "ui/data/card_package.hpp"
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"

namespace wk {

void ZombieHuntQuickMatchControl::OnCreate() {
    ZombieHuntSceneControl::OnEndGame.Add(this, [this](bool isWin) { EndGame(isWin); });
}

// Fresh cards from the tables, so that the raise stays with this match.
CardList ZombieHuntQuickMatchControl::MatchRewards(GameMode mode, int headshots) {
    if (mode == GameMode::BettingArena) return {};
    const bool isQuick = mode == GameMode::QuickMatch;
    const std::array<int, 2> packages{isQuick ? kQuickPackage : kPracticePackage, kCommonPackage};
    CardList all = CardPackage::GetTotalCardsInPackages(packages);
    // Keeps the first two cards, or fewer if the packages hold fewer.
    CardList cards(all.begin(), all.begin() + std::min<std::ptrdiff_t>(kPackageCards, std::ssize(all)));
    const float raise = BuffManager::IncreaseVictoryPvPReward.GetBuffTotal() / 100;
    // A buff total of 20 gives a raise of 0.2. The heart joins the list after this loop, so the
    // buff leaves it alone.
    for (const CardPtr& card : cards) card->InCreaseCardValue(raise);
    // A heart for each head shot; a win without one still shows its empty card.
    if (isQuick)
        cards.push_back(
            std::make_shared<BeautyGiftCard>(LevelCard::COMMON, ToFloat(headshots), CardBeautyGiftType::redHeart));
    return cards;
}

void ZombieHuntQuickMatchControl::EndGame(bool isWin) {
    const GameMode mode = ZombieHuntSceneControl::gameMode;
    if (mode == GameMode::BettingArena || !ZombieHuntCanvasUI::Instance) return;
    const int headshots = ZombieHuntSceneControl::Instance->userInfor.headshot;
    ZombieHuntCanvasUI::Instance->EndGame(isWin, isWin ? MatchRewards(mode, headshots) : CardList{});
}

}  // namespace wk
