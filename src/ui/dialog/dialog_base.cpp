/*
 * Builds a dialog's frame on the host's canvas and keeps the parts by which the host shows, covers
 * and closes it.
 */
#include "ui/dialog/dialog_base.hpp"

namespace wk {

kit::DialogFrame DialogBase::BuildFrame(std::string name, Vec2 size, kit::FrameOptions options) {
    Dialog* host = node().Get<Dialog>();
    Require(host != nullptr, "a dialog is made by Dialog::AddKind");
    const kit::DialogFrame frame = kit::FrameDialog(*host->bgDialog, std::move(name), size, std::move(options));
    panel = frame.root;
    // Hidden until the host displays it on opening.
    panel->SetActive(false);
    titleText = frame.title;
    titleDialog = frame.title.node();
    closeBtn = frame.closeButton;
    closeBtn->onClick.Add(host, [host] { host->OnClickCloseDialog(); });
    return frame;
}

}  // namespace wk
