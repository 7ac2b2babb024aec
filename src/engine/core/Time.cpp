/*
 * Keeps scaled and unscaled time in one record, which Advance moves for each frame and Skip moves
 * between frames. The dates are not stored: UTC is the launch date plus Real(), and local time
 * adds the zone offset to that.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Statics.h"

namespace Korvel::Engine::Time {

namespace {

/// A stall must not make animations and waits jump.
constexpr double LongestScaledStep = 1.0 / 3;

struct Clocks {
    Source Host;
    double Scaled = 0;
    double Unscaled = 0;
    double Skipped = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    std::int64_t Frame = 0;
};

Static<Clocks> clocks;

} // namespace

double Scaled() {
    return clocks->Scaled;
}

double Unscaled() {
    return clocks->Unscaled;
}

double Real() {
    return clocks->Host.RealSeconds ? clocks->Host.RealSeconds() : Unscaled();
}

float Delta() {
    return clocks->Delta;
}

float UnscaledDelta() {
    return clocks->UnscaledDelta;
}

std::int64_t FrameCount() {
    return clocks->Frame;
}

float Scale() {
    return clocks->Scale;
}

void SetScale(float scale) {
    clocks->Scale = scale;
}

std::int64_t UtcMilliseconds() {
    return clocks->Host.LaunchUtcMilliseconds + std::llround(Real() * 1000);
}

std::int64_t LocalMilliseconds() {
    return UtcMilliseconds() + clocks->Host.ZoneOffsetMilliseconds;
}

void SetSource(Source source) {
    clocks->Host = std::move(source);
}

void Advance(double seconds) {
    Clocks& now = *clocks;
    // The cap comes before the scale: a stall of 2 seconds at scale 0.5 moves scaled time by 1/6
    // second, while unscaled time takes the full 2.
    const double step = std::min(seconds, LongestScaledStep) * now.Scale;
    now.Delta = static_cast<float>(step);
    // Skip has already added its seconds to Unscaled, so here they go into the delta alone, and
    // only once: Skip(5), then Advance(0.02), gives 5.02.
    now.UnscaledDelta = static_cast<float>(seconds + std::exchange(now.Skipped, 0));
    now.Scaled += step;
    now.Unscaled += seconds;
    ++now.Frame;
}

void Skip(double seconds) {
    clocks->Unscaled += seconds;
    clocks->Skipped += seconds;
}

} // namespace Korvel::Engine::Time
