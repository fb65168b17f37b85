// An empty scene, for tests that build their own.
#include "pilot/gallery.hpp"

namespace wk::pilot {
namespace {

const GalleryPage page("blank", [](Node&) {});

}  // namespace
}  // namespace wk::pilot
