#include <fstream>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/WindowLoop.h"
#include "driver/Script.h"
#include "engine/core/Frame.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace Korvel::Drive {
namespace {

const std::filesystem::path Data = VELMORA_BENCH_DATA;
constexpr double IdleSeconds = 30;
constexpr double FramesPerSecond = 60;

/// Of every thread of the process, for the software renderer rasterises in threads of its own.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Cost {
    double CorePercent = 0;
    double PresentedPerSecond = 0;
};

/// Runs `frame` at 60 a second for that long, paced by the clock as the window's loop is, and measures what it costs.
template <class FrameWork, class Presented>
Cost MeasureIdle(FrameWork frame, Presented presented) {
    using Clock = std::chrono::steady_clock;
    const int presentedBefore = presented();
    const double processorBefore = ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    Clock::time_point next = start;
    for (int count = 0; count < IdleSeconds * FramesPerSecond; ++count) {
        frame();
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / FramesPerSecond));
        std::this_thread::sleep_until(next);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {100 * (ProcessorSeconds() - processorBefore) / seconds, (presented() - presentedBefore) / seconds};
}

/// The real game in a real window, drawn exactly as the window's loop draws it.
class WindowedGame : public Object {
public:
    explicit WindowedGame(Merge::Options options = {.TablesDirectories = {Data / "../../tests/play/tables/quiet"}})
        : Player(options), _window({.Title = "Velmora", .Width = options.Width, .Height = options.Height, .Retained = true}) {
        Player.Launch();
        FollowLaunch();
    }

    Cost Idle() {
        Canvas::SetScaleFactor(_window.PixelsPerUnit());
        return MeasureIdle([this] { Player.Step(); }, [this] { return _presented; });
    }

    /// Runs a script at the window's pace, one frame in a sixtieth of a second, as the window's loop does.
    void PlayInRealTime(const std::string& script) {
        _nextFrame = std::chrono::steady_clock::now();
        _isPaced = true;
        Script::FromText(script).Run(Player);
        _isPaced = false;
        FollowLaunch();
    }

    /// The window opens at the canvas's shape.
    Vector2 PixelSize() const { return CanvasSize * _window.PixelsPerUnit(); }
    double TextureMegabytes() { return static_cast<double>(_window.BeginFrame().Textures().Bytes()) / (1 << 20); }

    Driver Player;

private:
    /// A new launch of the game has new frame events, which a script's restart or quit brings.
    void FollowLaunch() {
        Frame::On(FramePhase::Draw).Unsubscribe(this);
        Frame::On(FramePhase::Draw).Subscribe(this, &WindowedGame::Draw);
    }

    void Draw() {
        if (_isPaced) {
            _nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(1 / FramesPerSecond));
            std::this_thread::sleep_until(_nextFrame);
        }
        if (!Frame::TakeRedrawRequest())
            return;
        Painter& painter = _window.BeginFrame();
        painter.Textures().SetAllowance(Merge::WindowLoop::RasterizingAllowance);
        Canvas::Draw(painter);
        _window.Present();
        ++_presented;
    }

    Window _window;
    int _presented = 0;
    bool _isPaced = false;
    std::chrono::steady_clock::time_point _nextFrame;
};

double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What any program that shows a picture at 60 frames a second costs here: one texture that covers the window.
Cost BareLoop(int width, int height) {
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t index = 0; index < pixels.size(); ++index)
        pixels[index] = 0xff000000 | static_cast<std::uint32_t>(index * 2654435761u >> 8);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    int presented = 0;
    const Cost cost = MeasureIdle(
        [&] {
            for (SDL_Event event; SDL_PollEvent(&event);) {
            }
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            ++presented;
        },
        [&] { return presented; });
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return cost;
}

/// The home screen and then the board, each left alone for half a minute, against the bare loop in the same run.
/// It needs a display: tools/bench/idle starts a virtual one where there is none.
void Idle(benchmark::State& state) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("needs a display; tools/bench/idle starts one");
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        WindowedGame game;
        Script::FromText("include " + (Data / "../../tests/play/late-game.inc").string() +
                         "\nset pref IntroCompleted 1\ninclude " + (Data / "../../tests/play/no-offers.inc").string() +
                         "\nuntil HomePage/PlayButton\nwait 5")
            .Run(game.Player);
        const Cost home = game.Idle();
        Script::FromText("tap HomePage/PlayButton\nuntil BackButton\nwait 5").Run(game.Player);
        const Cost board = game.Idle();
        const Cost bare = BareLoop(RoundToInt(game.PixelSize().X), RoundToInt(game.PixelSize().Y));

        state.counters["home_core_percent"] = home.CorePercent;
        state.counters["home_presented_per_s"] = home.PresentedPerSecond;
        state.counters["board_core_percent"] = board.CorePercent;
        state.counters["board_presented_per_s"] = board.PresentedPerSecond;
        state.counters["bare_core_percent"] = bare.CorePercent;
        state.counters["bare_presented_per_s"] = bare.PresentedPerSecond;
        state.counters["home_to_bare"] = home.CorePercent / bare.CorePercent;
        state.counters["board_to_bare"] = board.CorePercent / bare.CorePercent;
    }
}
BENCHMARK(Idle)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A returning player at level 8 under the driver's monkey, in real time in a real window, as a player's session would
/// go: the resident memory at minutes 1, 10, 20 and 30. VELMORA_BENCH_MINUTES gives other minutes, such as "1,2".
void WindowMemory(benchmark::State& state) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("needs a display; tools/bench/idle starts one");
        return;
    }
    std::vector<int> minutes{1, 10, 20, 30};
    if (const char* chosen = std::getenv("VELMORA_BENCH_MINUTES")) {
        minutes.clear();
        for (std::istringstream list(chosen); list.good();) {
            int minute = 0;
            list >> minute;
            list.ignore(1);
            minutes.push_back(minute);
        }
    }
    for ([[maybe_unused]] auto iteration : state) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("velmora-memory-{}", getpid());
        {
            Driver maker({.DataDirectory = folder});
            maker.Launch();
            Script::FromText("set pref IntroCompleted 1\nautoplay 100000 level 8").Run(maker);
            maker.Quit();
        }
        WindowedGame game({.DataDirectory = folder, .Width = 540, .Height = 960});
        const auto start = std::chrono::steady_clock::now();
        for (const int minute : minutes) {
            while (std::chrono::steady_clock::now() - start < std::chrono::minutes(minute))
                game.PlayInRealTime("monkey 5");
            state.counters[fmt::format("mb_at_minute_{}", minute)] = ResidentMegabytes();
            state.counters[fmt::format("textures_at_minute_{}", minute)] = game.TextureMegabytes();
        }
        std::filesystem::remove_all(folder);
    }
}
BENCHMARK(WindowMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace Korvel::Drive
