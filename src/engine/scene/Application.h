#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace Korvel::Engine {

/// One run of the game, from launch to quit. The host (a window, the driver or a test) makes one and steps it; when it
/// goes, the scene is torn down and every Static is reset. Game code sees only the static half.
class Application {
public:
    static constexpr double FixedStep = 1.0 / 60;

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Runs one frame, which comes `seconds` after the last.
    void Step(double seconds = FixedStep);
    /// Runs fixed frames for that long.
    void Run(double seconds);

    void SetFocus(bool hasFocus);
    /// While paused the host runs no frames, and tells the time that passes to Time::Skip.
    void SetPaused(bool isPaused);
    /// Raises focus loss, pause and quit, in that order and before any teardown.
    void Shutdown();

    static std::string_view Version();
    static bool HasFocus();
    static bool IsPaused();
    static bool IsQuitting();

    /// Asks the host to shut down after this frame.
    static void Quit();
    static bool IsQuitRequested();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// For systems that are not components. Each is raised after the components have been told.
    static Event<bool>& FocusChanged();
    static Event<bool>& PauseChanged();
    static Event<>& Quitting();
};

} // namespace Korvel::Engine
