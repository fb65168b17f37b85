/*
 * Builds two full-screen nodes that catch touches without a picture; both start inactive, so
 * neither blocks anything until it is activated.
 */
#include "ui/widgets/block_canvas.hpp"

#include "ui/kit/basics.hpp"

namespace wk {
namespace {

Node& Blocker(Node& canvas, std::string name) {
    Node& blocker = canvas.AddChild(std::move(name), at::Fill());
    blocker.Add<Graphic>().raycastTarget = true;
    blocker.SetActive(false);
    return blocker;
}

}  // namespace

void BlockCanvas::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "blockers", Layer::Blockers);
    blockGetCard = Blocker(canvas, "blockGetCard");
    blockCamera = Blocker(canvas, "blockCamera");
}

}  // namespace wk
