/*
 * Computes easing curves from a table with one "in" function per family, which Evaluate reflects
 * to get the "out" and "in-out" forms.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Korvel::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Runs backwards, with x falling from 2.75 to 0, over four parabolas that meet at zero where x is
// 1, 2 and 2.5.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The "in" form of each family, in the order of the enumeration. The other two forms are its reflections.
constexpr float (*Families[])(float){
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f); },
    Bounce,
};

} // namespace

float Evaluate(Ease ease, float time) {
    // Some formulas miss the ends: the exponential one gives about 0.001 at 0.
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return time;
    // Relies on the enumeration's order, three forms per family after Linear: OutCubic is 8, so
    // index 7 picks family 2, form 1.
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace Korvel::Engine
