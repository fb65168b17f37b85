/*
 * Puts a card's own description into the small dialog; the claim form is the information form with
 * a gold button added, so both share one title and picture.
 */
#include "ui/cards/card_messages.hpp"

#include "ui/data/item_card_base.hpp"

namespace wk {

SmallMessage CardInformation(const ItemCardBase& data) {
    return {
        .picture = SmallMessage::kCards, .title = {"UI", "information"}, .message = data.GetInformationDescription()};
}

void SetupViewInforCard(NormalSmallDialog& dialog, const ItemCardBase& data) { dialog.Show(CardInformation(data)); }

void SetupGetCard(NormalSmallDialog& dialog, const ItemCardBase& data) {
    SmallMessage message = CardInformation(data);
    message.main = {ButtonTone::Gold, "claim"};
    dialog.Show(message);
}

}  // namespace wk
