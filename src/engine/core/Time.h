#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Namespace.h"

/// The engine's clocks. They move only when the loop steps, so a run without a window is repeatable.
namespace Korvel::Engine::Time {

/// Game seconds since launch: scaled, and standing still while the game is paused.
double Scaled();
/// Seconds since launch at the start of this frame, time spent paused or suspended included.
double Unscaled();
/// Like Unscaled, but it also runs within a frame when the host has given a real clock.
double Real();

float Delta();
float UnscaledDelta();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The device's date as milliseconds since 1970, in UTC and in the device's zone.
std::int64_t UtcMilliseconds();
std::int64_t LocalMilliseconds();

/// What the host tells the engine about time.
struct Source {
    /// The date at launch; 2026-01-05 12:00 unless the host knows better.
    std::int64_t LaunchUtcMilliseconds = 1'767'614'400'000;
    std::int64_t ZoneOffsetMilliseconds = 0;
    /// Seconds since launch. Without it, real time is unscaled time.
    std::function<double()> RealSeconds;
};
void SetSource(Source source);

/// Begins a frame that comes `seconds` after the last one.
void Advance(double seconds);
/// Lets time pass with no frame, as it does while the window is minimised.
void Skip(double seconds);

} // namespace Korvel::Engine::Time
