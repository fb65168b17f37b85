// One banner of an offer tab's strip: a title that slides, and the words under it.
#pragma once

#include "foundation/text/change_text_language_control.hpp"

namespace wk {

struct AdBanner {
    Ref<Node> obj;
    Ref<Node> bannerTitleImage;
    Ref<ChangeTextLanguageControl> bannerDescripText;

    // `hiddenX` is where the title waits, off the strip to the left.
    void Show(bool isShown, float hiddenX) const;
    void SlideOut(float hiddenX, float duration) const;
    void SlideIn(float hiddenX, float duration) const;
    void StopSlides() const;
};

// Builds a banner filling `strip`, with `art` (after Textures/) as its title.
AdBanner BuildAdBanner(Node& strip, std::string name, std::string_view art, TextData words);

}  // namespace wk
