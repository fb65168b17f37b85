/*
 * Fills the small dialog with the energy picture, its title and message keys, and the price passed
 * in.
 */
#include "city/assets/asset_messages.hpp"

namespace wk {

void SetupNotEnoughEnergy(NormalSmallDialog& dialog, const Number& numb) {
    dialog.Show({.picture = "Dialog/energy",
                 .title = {"general", "energy"},
                 .message = {"general", "not enough energy"},
                 .price = numb});
}

}  // namespace wk
