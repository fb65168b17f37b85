// A strip of pages, each as wide as the strip's parent, that is swiped or stepped through one page at a time.
#pragma once

#include <array>

#include "engine/input/input_handler.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/button.hpp"

namespace wk {

// The strip is centred on its pages, and needs something on or under it that takes touches.
class SwipingManager : public InputHandler {
public:
    int totalPages = 1;
    float percentThreshold = 0.2f;  // of a page's width, to turn it
    float easing = 0.5f;            // seconds
    // Optional: the parent of one dot a page, and the buttons for the next and the previous page.
    Ref<Node> currentPageObj;
    std::array<Color, 2> currentPageColor{kWhite, kWhite};  // other pages, the current one
    std::array<Ref<Button>, 2> nextBtn;
    Event<int> onDoneDragNextSlide;

    int CurrentPage() const { return currentPage; }  // from 1
    // Jumps there, and tells nobody.
    void SetupPage(int page);
    void MovePage(bool isNext);

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Drag; }
    bool FavoursDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
    void OnPointer(PointerEvent event, const Pointer& pointer) override;

private:
    void OnCreate() override;
    float Width() const { return node().Parent()->Size().x; }
    float RestingX() const;
    bool HasPage(bool isNext) const { return isNext ? currentPage < totalPages : currentPage > 1; }
    void SetX(float x) const;
    void SmoothMove();
    void ColorDots() const;

    int currentPage = 1;
    Tween smoothMove;
};

}  // namespace wk
