/*
 * Turns a picture of rays a little on each update, through a component that Rays attaches to it.
 */
#include "ui/kit/rays.hpp"

#include <cmath>

#include "engine/core/time.hpp"

namespace wk {
namespace {

class Turning : public Component {
public:
    explicit Turning(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

private:
    void OnUpdate() override {
        // Real time keeps it turning while game time stands still, and the remainder keeps the
        // angle small enough for a float to stay precise.
        node().rotation = std::fmod(node().rotation - degreesPerSecond * Time::RealDelta(), 360.0f);
    }

    float degreesPerSecond;
};

}  // namespace

Image& kit::Rays(Node& parent, std::string name, const Placement& placement, Color tint, float degreesPerSecond) {
    Image& rays = Picture(parent, std::move(name), placement, "Kit/rays");
    rays.color = tint;
    rays.node().Add<Turning>(degreesPerSecond);
    return rays;
}

}  // namespace wk
