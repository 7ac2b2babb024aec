#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/Game.h"
#include "backend/Faults.h"
#include "driver/Arguments.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Window.h"

namespace Korvel::Drive {

/// Runs the real game with no display, at a fixed step and as fast as it can, and touches it as a player would.
/// It throws ScriptError when input stays locked or a required string is missing.
class Driver {
public:
    explicit Driver(Merge::Options options);
    ~Driver();

    /// Throws once the game has quit.
    Merge::Game& Game();
    bool IsRunning() const { return _game != nullptr; }

    /// A frame of the game's time. A frame that only makes a part of a scene takes none, so the parts of a scene come
    /// in the one step, as a scene made at once does.
    void Step();
    /// One frame of the game's loop, as a window steps it, a frame that only makes a part of a scene too.
    void StepFrame();
    void Wait(double seconds);
    /// False if the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Tap(Vector2 point);
    /// A finger moves this many times, one frame apart, on its way from the press to the release.
    static constexpr int DragMoves = 10;
    /// One move is a flick: the finger is pressed, jumps to the end and is released.
    void Drag(Vector2 from, Vector2 to, int moves = DragMoves);
    void Send(const WindowEvent& event);
    /// Minimises the game for that long.
    void Away(double seconds);

    /// Like the state of the connection, ordered faults outlast a restart.
    Backend::Faults& Faults() { return *_faults; }
    void SetOnline(bool isOnline);
    /// Whether the desktop has a program for web and mail addresses, also after a restart.
    void SetOpensAddresses(bool opens);

    void Launch();
    void Quit();
    /// Stops the game dead, with no callbacks and nothing more saved.
    void Kill();
    /// Lets time pass between two launches.
    void Idle(double seconds);
    /// Seconds since the first launch, time away included.
    double Elapsed() const;
    /// The seconds in which frames ran.
    double Played() const { return _played; }
    /// The real seconds for which the driver held frames back while a backend of its own thread worked.
    double Paced() const { return _paced; }

    /// A file of the run's output: one named without a folder goes to the build's folder of pictures, and not to the
    /// folder that the driver runs in, which may be the project's own.
    static std::filesystem::path Output(const std::filesystem::path& file);
    void SaveScreenshot(const std::filesystem::path& file);

    /// Takes the logged exceptions that contain the text off the list, and says whether there was one.
    bool ClaimException(std::string_view text);
    /// Throws if a logged exception has not been claimed.
    void CheckExceptions() const;

    /// For the bots. It is not the game's source, so that their choices do not disturb the game's.
    RandomSource& Dice() { return _dice; }

private:
    void Record(const LogEntry& entry);

    Merge::Options _options;
    std::filesystem::path _temporaryFolder;
    Window _window;
    std::unique_ptr<Merge::Game> _game;
    RandomSource _dice;
    /// $VELMORA_VERBOSE asks for the whole log.
    bool _isVerbose;
    std::shared_ptr<Backend::Faults> _faults = std::make_shared<Backend::Faults>();
    bool _isOnline = true;
    bool _opensAddresses = true;

    double _launchTime = 0;
    double _played = 0;
    double _paced = 0;
    std::chrono::steady_clock::time_point _nextFrame;
    int _launchCount = 0;
    double _lockedSeconds = 0;
    std::vector<std::string> _exceptions;
    std::string _missingString;
};

} // namespace Korvel::Drive
