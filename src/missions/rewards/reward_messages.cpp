/*
 * Fills the small dialog with the picture and texts for a missed reward, and attaches no click
 * handler itself.
 */
#include "missions/rewards/reward_messages.hpp"

namespace wk {

void SetupMissedReward(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kGift,
                 .title = {"benefit reward", "missed topic"},
                 .message = {"benefit reward", "missed content"},
                 .video = "claim"});
}

}  // namespace wk
