#include "pilot/monkey.hpp"

#include "engine/input/input.hpp"
#include "pilot/sight.hpp"

namespace wk::pilot {
namespace {

constexpr float kLongestPauseSeconds = 0.6f;
constexpr float kWidestPinch = 2;
constexpr std::array kAbsenceSeconds{1, 20, 300, 3600, 30000, 100000};
constexpr std::array kPhrases{"hello", "Grüße, друг", "<color=red>_|", "a/b.c#[$]", "12345678\n", " \n"};

template <class List>
auto AnyOf(Rng& rng, const List& list) {
    return list[rng.Range(0, static_cast<int>(list.size()))];
}

}  // namespace

void Monkey::Play(double seconds) {
    struct Move {
        int percent;
        void (Monkey::*make)();
    };
    constexpr Move kMoves[] = {{68, &Monkey::TapSomething}, {10, &Monkey::TapAnywhere}, {10, &Monkey::Drag},
                               {2, &Monkey::Pinch},         {4, &Monkey::Type},         {5, &Monkey::Back},
                               {1, &Monkey::Leave}};

    for (const double end = Time::Real() + seconds; Time::Real() < end && !session_.HasContentFaults();) {
        const Move* move = kMoves;
        for (int roll = rng_.Range(0, 100); roll >= move->percent; ++move) roll -= move->percent;
        (this->*move->make)();
        // Short pauses are the likeliest: a second tap during an animation is what breaks things.
        const float pause = rng_.Value();
        session_.RunFor(static_cast<double>(pause * pause * kLongestPauseSeconds));
    }
}

void Monkey::TapSomething() {
    const auto points = Sight().PressablePoints();
    hands_.Tap(points.empty() ? AnyPoint() : AnyOf(rng_, points));
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    hands_.Drag(from, AnyPoint());
}

void Monkey::Pinch() { hands_.Pinch(rng_.Range(1 / kWidestPinch, kWidestPinch)); }

void Monkey::Type() { Input::HasTextFocus() ? hands_.Type(AnyOf(rng_, kPhrases)) : TapSomething(); }

void Monkey::Leave() { session_.Away(AnyOf(rng_, kAbsenceSeconds)); }

Vec2 Monkey::AnyPoint() { return Screen::CanvasSize() * Vec2{rng_.Value(), rng_.Value()}; }

}  // namespace wk::pilot
