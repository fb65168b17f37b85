/*
 * Starts from the card's general information and adds the buttons that suit a running or a stored
 * card.
 */
#include "city/tech/tech_card_messages.hpp"

#include "city/data/tech_card.hpp"
#include "ui/cards/card_messages.hpp"

namespace wk {

void SetupRemoveCard(NormalSmallDialog& dialog, const TechCard& data) {
    SmallMessage message = CardInformation(data);
    message.card = {"remove"};
    dialog.Show(message);
}

void SetupToUseCard(NormalSmallDialog& dialog, const TechCard& data) {
    SmallMessage message = CardInformation(data);
    message.main = {ButtonTone::Blue, "use"};
    // The same function sets the amount paid on selling, so label and payment agree.
    message.card = {"sell", "+" + std::to_string(data.DiamondForSellCard())};
    dialog.Show(message);
}

}  // namespace wk
