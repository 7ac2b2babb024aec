#pragma once

/// Easing equations. Each gives the value at time t of a move that starts from b and changes by c over a duration d.
namespace Korvel::TweenUtil {

// clang-format off
enum class Ease {
    Linear,
    ExponentialIn, ExponentialOut, ExponentialInOut, ExponentialOutIn,
    CircularIn, CircularOut, CircularInOut, CircularOutIn,
    QuadraticIn, QuadraticOut, QuadraticInOut, QuadraticOutIn,
    SinusIn, SinusOut, SinusInOut, SinusOutIn,
    CubicIn, CubicOut, CubicInOut, CubicOutIn,
    QuarticIn, QuarticOut, QuarticInOut, QuarticOutIn,
    QuinticIn, QuinticOut, QuinticInOut, QuinticOutIn,
};
// clang-format on

/// Over a duration of 1, to which t is clamped.
float Calculate(Ease ease, float t, float b, float c);
float Calculate(Ease ease, float t, float b, float c, float d);

/// One curve by name, called as Calculate is: `TweenUtil::QuadIn(t, b, c)`.
struct Curve {
    Ease Kind;

    float operator()(float t, float b, float c) const { return Calculate(Kind, t, b, c); }
    float operator()(float t, float b, float c, float d) const { return Calculate(Kind, t, b, c, d); }
};

inline constexpr Curve Linear{Ease::Linear};
inline constexpr Curve ExpoIn{Ease::ExponentialIn};
inline constexpr Curve ExpoOut{Ease::ExponentialOut};
inline constexpr Curve ExpoInOut{Ease::ExponentialInOut};
inline constexpr Curve ExpoOutIn{Ease::ExponentialOutIn};
inline constexpr Curve CircIn{Ease::CircularIn};
inline constexpr Curve CircOut{Ease::CircularOut};
inline constexpr Curve CircInOut{Ease::CircularInOut};
inline constexpr Curve CircOutIn{Ease::CircularOutIn};
inline constexpr Curve QuadIn{Ease::QuadraticIn};
inline constexpr Curve QuadOut{Ease::QuadraticOut};
inline constexpr Curve QuadInOut{Ease::QuadraticInOut};
inline constexpr Curve QuadOutIn{Ease::QuadraticOutIn};
inline constexpr Curve SineIn{Ease::SinusIn};
inline constexpr Curve SineOut{Ease::SinusOut};
inline constexpr Curve SineInOut{Ease::SinusInOut};
inline constexpr Curve SineOutIn{Ease::SinusOutIn};
inline constexpr Curve CubicIn{Ease::CubicIn};
inline constexpr Curve CubicOut{Ease::CubicOut};
inline constexpr Curve CubicInOut{Ease::CubicInOut};
inline constexpr Curve CubicOutIn{Ease::CubicOutIn};
inline constexpr Curve QuartIn{Ease::QuarticIn};
inline constexpr Curve QuartOut{Ease::QuarticOut};
inline constexpr Curve QuartInOut{Ease::QuarticInOut};
inline constexpr Curve QuartOutIn{Ease::QuarticOutIn};
inline constexpr Curve QuintIn{Ease::QuinticIn};
inline constexpr Curve QuintOut{Ease::QuinticOut};
inline constexpr Curve QuintInOut{Ease::QuinticInOut};
inline constexpr Curve QuintOutIn{Ease::QuinticOutIn};

} // namespace Korvel::TweenUtil
