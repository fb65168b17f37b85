/*
 * Lays out the redeem dialog: picture and description at the top of the body, the code field with
 * its message at the bottom, the exchange button in the footer. No handler is bound here; that is
 * left to OnCreate and UpdateGiftCode.
 */
#include "remote/gift_codes/redeem_gift_code_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {
namespace {

constexpr int kLongestCode = 64;

}  // namespace

void RedeemGiftCodeDialog::OnBuild() {
    const auto frame =
        BuildFrame("RedeemGiftCodeDialog", {1040, 1120}, {.title = {"setting", "gift code"}, .footer = 176});
    kit::Rays(frame.body, "rays", at::Top(0, -170, 330, 330));
    kit::Picture(frame.body, "voucher", at::Top(0, -170, 400, 260), "Dialog/voucher");

    // The button lies over the text, which would otherwise grey out with it.
    constexpr Placement kDescription = at::TopBand(320, 220, 50);
    descriptionText =
        kit::Words(frame.body, "descriptionText", kDescription, kit::Prose(44), {"general", "enter giftcode"});
    descriptionBtn = kit::BareButton(frame.body, "descriptionBtn", kDescription);

    giftCodeInput = kit::Field(frame.body, "giftCodeInput", at::Bottom(0, 190, 780, 124), {"general", "giftcode hint"});
    // Nothing longer than 64 characters can be typed, so a published code has to fit within that.
    giftCodeInput->characterLimit = kLongestCode;
    // Built without words: OnClickExchangeBtn gives it the key of the refusal, and SetupDialog
    // hides it again.
    checkGiftCodeText = kit::Words(frame.body, "checkGiftCodeText", at::BottomBand(18, 100, 50),
                                   kit::Prose(40).Tinted(palette::kDarkRed));
    exchangeBtn = kit::TextButton(frame.footer, "exchangeBtn", at::Centre(0, 0, 440, 132), ButtonTone::Green,
                                  {"general", "redeem giftcode"});
}

}  // namespace wk
