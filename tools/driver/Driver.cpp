/*
 * Plays the game offscreen for a script, advancing it by fixed steps instead of by the wall clock.
 * Launch builds a new Game, while the data folder, the device settings and the time elapsed stay
 * in the driver and carry over to the next one. Input and waits move the game through Step. Log
 * entries arrive in Record, which only stores failures; StepFrame or CheckExceptions throws them
 * later.
 */
#include "driver/Driver.h"

#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "backend/EmbeddedBackend.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/text/StringTables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "framework/core/Debugger.h"

namespace Korvel::Drive {

namespace {

constexpr double LongestInputLock = 30;

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp writes the final name over the X's, so the path must be a string that can be
    // changed.
    std::string path = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("The temporary folder " + path + " cannot be made");
    return path;
}

} // namespace

Driver::Driver(Merge::Options options)
    : _options(std::move(options)), _window({.Width = _options.Width, .Height = _options.Height, .Offscreen = true}),
      _dice(~_options.Seed.value_or(1)), _isVerbose(std::getenv("VELMORA_VERBOSE")) {
    // Only a folder made here is noted in _temporaryFolder, so the destructor leaves a folder
    // chosen by the caller alone.
    if (_options.DataDirectory.empty())
        _options.DataDirectory = _temporaryFolder = MakeTemporaryFolder();
    Log::SetOutput([this](const LogEntry& entry) { Record(entry); });
}

Driver::~Driver() {
    // The game goes first, while its last log entries can still reach Record. The output is then
    // cleared because it holds this driver's address.
    _game.reset();
    Log::SetOutput({});
    std::error_code ignored;
    if (!_temporaryFolder.empty())
        std::filesystem::remove_all(_temporaryFolder, ignored);
}

Merge::Game& Driver::Game() {
    if (!_game)
        throw ScriptError("the game has quit");
    return *_game;
}

// Goes on while a scene is being made, so the caller meets a finished scene. Those extra frames
// add nothing to _played.
void Driver::Step() {
    StepFrame();
    while (IsRunning() && !Application::IsPaused() && Scene::Current().IsMaking())
        StepFrame();
}

void Driver::StepFrame() {
    Application& loop = Game().Loop();
    // A paused game gets no frame, but its time still passes, so that waits come to an end.
    if (Application::IsPaused())
        return Time::Skip(Application::FixedStep);
    if (Scene::Current().IsMaking())
        return loop.Step();
    if (_options.BackendThread) {
        // While a backend of its own thread works, frames come no faster than a window's, so that the game's time
        // passes as the backend's real time does.
        using namespace std::chrono;
        const auto now = steady_clock::now();
        if (Game().GetBackend().Outstanding() > 0 && now < _nextFrame) {
            std::this_thread::sleep_until(_nextFrame);
            _paced += duration<double>(_nextFrame - now).count();
        }
        // Counted from now and not from the last deadline, so a slow frame is not followed by a
        // burst of quick ones.
        _nextFrame =
            steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(Application::FixedStep));
    }
    loop.Step();
    _played += Application::FixedStep;

    // Counts only an unbroken lock: one played frame with input enabled sets it back to 0.
    _lockedSeconds = Input::IsEnabled() ? 0 : _lockedSeconds + Application::FixedStep;
    if (_lockedSeconds >= LongestInputLock)
        throw ScriptError(fmt::format("input has been locked for {} seconds", LongestInputLock));
    // Emptied as it is thrown, so one missing string is reported once.
    if (!_missingString.empty())
        throw ScriptError(std::exchange(_missingString, {}));
    // Must come last, since Quit destroys the game and with it the loop used above.
    if (Application::IsQuitRequested())
        Quit();
}

void Driver::Wait(double seconds) {
    WaitUntil([this] { return !IsRunning(); }, seconds);
}

// The condition is tested before each step and once after the last, so zero seconds still gives
// one test. If FixedStep were 1/60, half a second would allow 30 steps. A Step that runs on
// through the making of a scene counts as one.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (auto frames = std::llround(seconds / Application::FixedStep); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

// Press and release each get a step of their own, so the game sees them in separate frames.
void Driver::Tap(Vector2 point) {
    Send(WindowEvents::PointerDown{point});
    Send(WindowEvents::PointerUp{point});
}

void Driver::Drag(Vector2 from, Vector2 to, int moves) {
    if (moves < 1)
        throw ScriptError("a drag needs at least one move");
    Send(WindowEvents::PointerDown{from});
    // With 4 moves the pointer stops at 0.25, 0.5, 0.75 and 1 of the way, so it has reached the
    // end before it is released.
    for (int move = 1; move <= moves; ++move)
        Send(WindowEvents::PointerMoved{Lerp(from, to, static_cast<float>(move) / moves)});
    Send(WindowEvents::PointerUp{to});
}

void Driver::Send(const WindowEvent& event) {
    // A press may quit the game, and the rest of the gesture is then dropped without an error.
    if (!IsRunning())
        return;
    Input::Push(event);
    Step();
}

void Driver::Away(double seconds) {
    Application& loop = Game().Loop();
    loop.SetFocus(false);
    loop.SetPaused(true);
    Time::Skip(seconds);
    loop.SetPaused(false);
    loop.SetFocus(true);
    Step();
}

void Driver::SetOnline(bool isOnline) {
    _isOnline = isOnline;
    Device::SetOnline(isOnline);
}

void Driver::SetOpensAddresses(bool opens) {
    _opensAddresses = opens;
    Device::SetOpensAddresses(opens);
}

void Driver::Launch() {
    Merge::Options options = _options;
    // Each launch gets its own seed, yet a run can be repeated: without a chosen seed they are 1,
    // 0x10001, 0x20001 and so on.
    options.Seed = _options.Seed.value_or(1) + 0x10000 * _launchCount++;
    Time::Source time;
    // The time played and idled so far is added to the start, so 90.5 seconds move the new launch
    // 90500 milliseconds on.
    time.LaunchUtcMilliseconds =
        _options.StartTime.value_or(time.LaunchUtcMilliseconds) + std::llround(_launchTime * 1000);

    _game = std::make_unique<Merge::Game>(options, Merge::Player::Script, time, _faults);
    // The game keeps its log for admins, and the page promises all of it.
    if (_isVerbose)
        Debugger::KeepEnabled();
    Device::SetOnline(_isOnline);
    Device::SetOpensAddresses(_opensAddresses);
    _lockedSeconds = 0;
    Canvas::SetScaleFactor(_window.PixelsPerUnit());
}

void Driver::Quit() {
    if (_game)
        _game->Quit();
    Kill();
}

void Driver::Kill() {
    // Read before the game is released, because Elapsed adds the game's own time only while there
    // is one.
    _launchTime = Elapsed();
    _game.reset();
}

void Driver::Idle(double seconds) {
    _launchTime += seconds;
}

double Driver::Elapsed() const {
    return _launchTime + (_game ? Time::Unscaled() : 0);
}

std::filesystem::path Driver::Output(const std::filesystem::path& file) {
    if (file.is_absolute())
        return file;
    const std::filesystem::path folder = VELMORA_OUTPUT_FOLDER;
    std::filesystem::create_directories((folder / file).parent_path());
    return folder / file;
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    // Called only to throw ScriptError when the game has quit.
    Game();
    Layout::Update();
    Canvas::Draw(_window.BeginFrame());
    _window.SavePng(Output(file));
}

bool Driver::ClaimException(std::string_view text) {
    // Removes every exception that contains the text and is true if there was at least one. What
    // stays is left for CheckExceptions.
    return std::erase_if(_exceptions, [&](const std::string& message) { return message.find(text) != message.npos; });
}

void Driver::CheckExceptions() const {
    if (!_exceptions.empty())
        throw ScriptError("the game logged an exception: " + _exceptions.front());
}

void Driver::Record(const LogEntry& entry) {
    if (entry.Type == LogType::Exception)
        _exceptions.push_back(fmt::format("{} (in {}, at {:.2f} s)", entry.Message, entry.StackTrace, Elapsed()));
    else if (entry.Type == LogType::Error && entry.Message.starts_with(StringTables::MissingPrefix))
        _missingString = entry.Message;
    if (_isVerbose || entry.Type == LogType::Warning || entry.Type == LogType::Error)
        fmt::print(stderr, "[{:.2f}] {}\n", Elapsed(), entry.Message);
}

} // namespace Korvel::Drive
