/*
 * Computes eased values by scaling a progress curve by the change and adding the start. The curves
 * are built from seven "in" functions, which are mirrored or joined in halves, so the order of
 * Ease, Families and Shape must agree.
 */
#include "framework/utilities/TweenUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Korvel::TweenUtil {

namespace {

/// The "in" curve of each family, from (0, 0) to (1, 1), in the order of Ease. The other shapes are made from it.
constexpr std::array<float (*)(float), 7> Families{
    [](float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t; },
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
};

enum class Shape { In, Out, InOut, OutIn };
constexpr std::size_t ShapeCount = 4;

float Progress(Ease ease, float t) {
    // CubicOut is 18, so its index is 17: family 4, shape 1. Linear is 0 and wraps round to a huge
    // index, which the check below sends back as t.
    const auto index = static_cast<std::size_t>(ease == Ease::SinusInOut ? Ease::SinusOutIn : ease) - 1;
    if (index >= Families.size() * ShapeCount)
        return t;

    const auto in = Families[index / ShapeCount];
    const auto out = [in](float time) { return 1 - in(1 - time); };
    // Each half runs its curve at double speed and half height. QuadraticInOut at 0.75 gives (1 +
    // 0.75) / 2 = 0.875.
    const auto halves = [t](auto first, auto second) { return (t < 0.5f ? first(2 * t) : 1 + second(2 * t - 1)) / 2; };
    switch (static_cast<Shape>(index % ShapeCount)) {
    case Shape::In: return in(t);
    case Shape::Out: return out(t);
    case Shape::InOut: return halves(in, out);
    case Shape::OutIn: return halves(out, in);
    }
    return t;
}

} // namespace

float Calculate(Ease ease, float t, float b, float c) {
    return Calculate(ease, std::clamp(t, 0.0f, 1.0f), b, c, 1);
}

// Here t is not clamped.
float Calculate(Ease ease, float t, float b, float c, float d) {
    return b + c * Progress(ease, t / d);
}

} // namespace Korvel::TweenUtil
