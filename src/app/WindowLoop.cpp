/*
 * Drives the game in a desktop window: each pass of Run takes the waiting events, steps the game
 * unless it is paused, and sleeps for what is left of the frame. Drawing hangs on the frame's draw
 * phase and happens only when a redraw was requested. A signal, a quit request or a missing asset
 * noticed in the log ends the loop, through state that its condition tests before each pass.
 */
#include "app/WindowLoop.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include "data/sync/RemoteDataService.h"
#include "engine/core/Assets.h"
#include "engine/core/Frame.h"
#include "engine/core/LogHook.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace Korvel::Merge {

namespace {

// A signal handler may do little more than set such a flag; Run notices it once its current pass
// is over.
volatile std::sig_atomic_t wasSignalled = 0;

/// Unlike the steady clock, this one goes on while the machine is suspended.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Time::Source DeviceTime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The launch reading is captured once, so this clock starts at about zero. tm_gmtoff is in
    // seconds: two hours east of Greenwich is 7200, which becomes 7200000.
    return {duration_cast<milliseconds>(now.time_since_epoch()).count(), local.tm_gmtoff * 1000,
            [launch = SecondsSinceBoot()] { return SecondsSinceBoot() - launch; }};
}

// A stored exception shows its type only by being thrown again. The pointer must not be null,
// which Log_Received checks first.
bool IsAssetError(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const AssetError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void ShowFirstPicture(Window& window) {
    window.BeginFrame();
    window.Present();
}

// The window is made before the game and outlives it, as members are destroyed in reverse. The log
// is followed only after both exist, so what Game's constructor throws leaves here directly.
WindowLoop::WindowLoop(const Options& options)
    : _window({.Title = "Velmora",
               .Width = options.Width,
               .Height = options.Height,
               .Retained = true,
               .Icon = "brand/icon"}),
      _game(options, Player::Person, DeviceTime()) {
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { wasSignalled = 1; });

    Frame::On(FramePhase::Draw).Subscribe(this, &WindowLoop::Draw);
    Log::Received().Subscribe(this, &WindowLoop::Log_Received);
    _window.SetKeepsScreenAwake(true);
    RemoteDataService::SetTableAllowance(TableAllowance);
    ShowFirstPicture(_window);
}

void WindowLoop::Log_Received(const LogEntry& entry) {
    if (!entry.Exception || !IsAssetError(entry.Exception))
        return;
    _missingAsset = entry.Message;
    // The line that names the asset has just been written, and whatever fails from here on fails because of it.
    Log::SetOutput([](const LogEntry&) {});
}

bool WindowLoop::Run() {
    constexpr double MinimizedPollInterval = 0.1;

    while (!wasSignalled && _missingAsset.empty() && !Application::IsQuitRequested()) {
        const double now = Time::Real();
        // Before the events, so that whoever hears of a resume already sees the time that has passed.
        if (Application::IsPaused())
            Time::Skip(now - Time::Unscaled());
        while (const std::optional<WindowEvent> event = _window.PollEvent())
            Handle(*event);

        // Asked again, because an event just handled may have paused or resumed the game.
        if (!Application::IsPaused()) {
            Canvas::SetScaleFactor(_window.PixelsPerUnit());
            _game.Loop().Step(now - Time::Unscaled());
            FollowTypingArea();
        }

        const double interval = Application::IsPaused() ? MinimizedPollInterval : 1.0 / Application::TargetFrameRate();
        // At 60 frames a second a pass that took 5 ms sleeps for about 11.7 ms; one that overran
        // gives a negative duration, which does not sleep.
        std::this_thread::sleep_for(std::chrono::duration<double>(now + interval - Time::Real()));
    }
    _game.Quit();
    return _missingAsset.empty();
}

void WindowLoop::Handle(const WindowEvent& event) {
    if (const auto* focus = std::get_if<WindowEvents::FocusChanged>(&event)) {
        _game.Loop().SetFocus(focus->HasFocus);
    } else if (const auto* minimized = std::get_if<WindowEvents::MinimizedChanged>(&event)) {
        // Minimizing also takes the focus away; restoring leaves it to a FocusChanged event to
        // give it back.
        if (minimized->IsMinimized)
            _game.Loop().SetFocus(false);
        _game.Loop().SetPaused(minimized->IsMinimized);
        _window.ShowAgain();
        Frame::RequestRedraw();
    } else if (std::holds_alternative<WindowEvents::Exposed>(event)) {
        _window.ShowAgain();
        Frame::RequestRedraw();
    } else if (std::holds_alternative<WindowEvents::CloseRequested>(event)) {
        Application::Quit();
    } else {
        Input::Push(event);
    }
}

void WindowLoop::Draw() {
    if (!Frame::TakeRedrawRequest())
        return;
    Painter& painter = _window.BeginFrame();
    painter.Textures().SetAllowance(RasterizingAllowance);
    Canvas::Draw(painter);
    _window.Present();
}

void WindowLoop::FollowTypingArea() {
    // exchange stores the new area and returns the old, so the window hears only of changes: a
    // moved area starts text input again, and an empty one stops it.
    if (std::exchange(_typingArea, Input::TypingArea()) == Input::TypingArea())
        return;
    if (_typingArea)
        _window.StartTextInput(*_typingArea);
    else
        _window.StopTextInput();
}

} // namespace Korvel::Merge
