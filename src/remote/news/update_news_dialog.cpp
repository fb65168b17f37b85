/*
 * Builds the news dialog and, while it is open, keeps its frame fitted to a text that others fill
 * in. The layout and the fitting take their measures from the same kFit, so the two agree on
 * margins and footer.
 */
#include "remote/news/update_news_dialog.hpp"

#include "engine/platform/device.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kWidth = 1080;
constexpr kit::TextFit kFit{.aboveText = 350,
                            .belowText = 44,
                            .footer = 196,
                            .mostText = 1100,
                            // It opens over the settings, whose frame must not show around a short text.
                            .leastHeight = 1160};

}  // namespace

void Dialog::OpenUpdateNewsDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    OpenDialog({UpdateNewsDialogI, std::move(onSetupDialog), std::move(onCloseDialog)});
}

void UpdateNewsDialog::OnBuild() {
    // The height of 1500 holds only until the first fitting in OnLateUpdate.
    const auto frame =
        BuildFrame("UpdateNewsDialog", {kWidth, 1500}, {.title = {"setting", "news"}, .footer = kFit.footer});
    paper = frame.body;
    // The masthead ends 30 + 280 = 310 below the top and the text begins at 350, so 40 stay free.
    // A taller masthead needs a larger aboveText.
    Node& masthead = kit::Panel(frame.body, "masthead", at::TopBand(30, 280, 30), kit::Surface::Row).node();
    kit::Picture(masthead, "megaphone", at::Left(160, 4, 240, 240), "Dialog/megaphone");
    kit::Words(masthead, "headline", at::Fill(310, 30, 30, 110), kit::Ink(60).Left().Wrapped(),
               {"version anno", "headline"});
    kit::Words(masthead, "version", at::Fill(310, 170, 30, 44), kit::Ink(42).Left().Tinted(palette::kBrown),
               {"version anno", "version", {Device::AppVersion()}});
    noticeTextContent = kit::Words(frame.body, "noticeTextContent", at::Fill(56, kFit.aboveText, 56, kFit.belowText),
                                   kit::Prose(42).Left().Top());
    getRewardNoticeTextBtn = kit::PriceButton(frame.footer, "getRewardNoticeTextBtn", at::Centre(0, 0, 420, 156),
                                              ButtonTone::Green, "Card/small_diamond", {"UI", "claim"});
}

// OnLateUpdate passes the button's active state to the fitting, so hiding it here also tells the
// frame.
void UpdateNewsDialog::ShowRewardBtn(bool isShown) {
    getRewardNoticeTextBtn->SetActive(isShown);
    getRewardNoticeTextBtn->SetInteractable(isShown);
}

// The frame follows the length of the news.
void UpdateNewsDialog::OnLateUpdate() {
    // A hidden panel needs no fitting. An open one is fitted again each time, because the words
    // change after OnBuild, for instance when the bonus line is added.
    if (!panel->IsActive()) return;
    kit::FitFrameToText(*panel, *paper, *noticeTextContent->text, kFit, getRewardNoticeTextBtn->IsActive());
}

}  // namespace wk
