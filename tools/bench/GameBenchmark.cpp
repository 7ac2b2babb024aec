#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "app/WindowLoop.h"
#include "backend/EmbeddedBackend.h"
#include "bench/Timing.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/sync/RemoteDataService.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "driver/bot/Bot.h"
#include "engine/core/Frame.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "meta/maps/MapComponent.h"

namespace Korvel::Drive {
namespace {

const std::filesystem::path Data = VELMORA_BENCH_DATA;

/// Off screen every frame is drawn whole; in a window, as the game's own loop draws, only what changed.
enum class Surface { Offscreen, Window };

/// 540 x 960, or what VELMORA_BENCH_WINDOW gives, such as "1080x1920".
std::pair<int, int> WindowSize() {
    int width = 540;
    int height = 960;
    if (const char* chosen = std::getenv("VELMORA_BENCH_WINDOW"))
        std::sscanf(chosen, "%dx%d", &width, &height);
    return {width, height};
}

/// Where the backend carries out its calls: in the frame of each answer, as under the driver, or on a thread of its own
/// while the frames go on, as in a window.
enum class BackendWork { InFrame, OwnThread };

/// A backend file of this process's own in the temporary folder, removed with its journal when it goes.
class BackendFile {
public:
    explicit BackendFile(std::string_view name)
        : Path(std::filesystem::temp_directory_path() / fmt::format("velmora-{}-{}.db", name, getpid())) {}
    BackendFile(const BackendFile&) = delete;
    BackendFile& operator=(const BackendFile&) = delete;
    ~BackendFile() {
        for (const char* end : {"", "-wal", "-shm"})
            std::filesystem::remove(Path.string() + end);
    }

    const std::filesystem::path Path;
};

/// The real game, played by the driver and drawn as the window would draw it.
class DrawnGame : public Object {
public:
    /// With a backend file, which the benchmark may fill in beforehand.
    explicit DrawnGame(std::filesystem::path backend = {}, Surface surface = Surface::Offscreen,
                       BackendWork work = BackendWork::InFrame)
        : Player({.BackendFile = std::move(backend),
                  .TablesDirectories = {Data / "../../tests/play/tables/quiet"},
                  .BackendThread = work == BackendWork::OwnThread}),
          _window({.Title = "Velmora",
                   .Width = WindowSize().first,
                   .Height = WindowSize().second,
                   .Offscreen = surface == Surface::Offscreen,
                   .Retained = surface == Surface::Window}),
          _painter(_window.BeginFrame()) {
        _painter.Textures().SetAllowance(Merge::WindowLoop::RasterizingAllowance);
        Launch();
    }

    /// Launches the game again after a quit, into the same window.
    void Launch() {
        Player.Launch();
        // As the window loop does.
        if (_painter.IsRetained())
            Merge::RemoteDataService::SetTableAllowance(Merge::WindowLoop::TableAllowance);
        Merge::ShowFirstPicture(_window);
        Frame::On(FramePhase::Input).Subscribe(this, [this] {
            _frameStart = std::chrono::steady_clock::now();
            _frameProcessorStart = ProcessorMilliseconds();
        });
        Frame::On(FramePhase::Draw).Subscribe(this, &DrawnGame::Draw);
    }

    void Play(const std::string& script) { Script::FromText(script).Run(Player); }
    /// Plays the script, and then on until the backend has answered every call that was asked for by its end, so that
    /// the frame of an answer that a thread of the backend's own took long over is counted too.
    void PlayAnswered(const std::string& script) {
        Play(script);
        const Backend::EmbeddedBackend& backend = Player.Game().GetBackend();
        const std::uint64_t asked = backend.Answered() + backend.Outstanding();
        if (!Player.WaitUntil([&] { return backend.Answered() >= asked; }, 600))
            throw std::runtime_error("The backend has not answered in ten minutes of the game's time");
    }
    void OpenBusyBoard() { Script::FromFile(Data / "busy-board.play").Run(Player); }
    /// A returning player on the home screen, with no offer in the way.
    void GoHome() {
        Play("set pref IntroCompleted 1");
        for (const char* script : {"no-offers.inc", "home.inc"})
            Script::FromFile(Data / "../../tests/play" / script).Run(Player);
    }

    /// The milliseconds of each frame that was drawn while the script ran.
    std::vector<double> FramesOf(const std::string& script) {
        _frames.clear();
        _processorFrames.clear();
        _sceneFrames.clear();
        Play(script);
        return _frames;
    }
    /// The same frames in processor time, of all of the process's threads, which a busy machine stretches less.
    const std::vector<double>& ProcessorFrames() const { return _processorFrames; }
    /// The milliseconds that each of them spent drawing the scene, before the picture was composed and shown: what
    /// the game rasterises and lays out as it draws, which a busy machine stretches least.
    const std::vector<double>& SceneFrames() const { return _sceneFrames; }
    /// The milliseconds spent drawing and showing pictures so far, to take from a frame what is the game's own work.
    double DrawnMilliseconds() const { return _drawnMilliseconds; }
    /// Of those, the milliseconds spent beginning the pictures: the sprites preloaded, and those warmed on the other
    /// thread taken in.
    double BegunMilliseconds() const { return _begunMilliseconds; }

    /// One frame by the game, and then the very same quads by SDL alone.
    std::pair<double, double> CompareFrame() {
        struct Batch {
            SDL_Texture* Texture;
            SDL_Rect Clip;
            std::vector<SDL_Vertex> Vertices;
            std::vector<int> Indices;
        };
        std::vector<Batch> batches;
        _painter.Observer = [&](SDL_Texture* texture, const SDL_Rect& clip, const auto& vertices, const auto& indices) {
            batches.push_back({texture, clip, vertices, indices});
        };
        Frame::RequestRedraw();
        const double game = MillisecondsOf([&] { Player.Step(); });
        _painter.Observer = {};

        SDL_Renderer* renderer = &_painter.Renderer();
        const double bare = MillisecondsOf([&] {
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_RenderClear(renderer);
            for (const auto& [texture, clip, vertices, indices] : batches) {
                SDL_RenderSetClipRect(renderer, &clip);
                SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                                   indices.data(), static_cast<int>(indices.size()));
            }
            SDL_RenderPresent(renderer);
            WaitForRenderer(*renderer);
        });
        return {game, bare};
    }

    static double ProcessorMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double TextureMegabytes() const { return static_cast<double>(_painter.Textures().Bytes()) / (1 << 20); }
    int Rasterizations() const { return _painter.Textures().Rasterizations(); }

    Driver Player;
    /// A long run draws only one frame in so many: enough to fill the caches as play would.
    int DrawsEvery = 1;

private:
    void Draw() {
        if (Time::FrameCount() % DrawsEvery != 0 || !Frame::TakeRedrawRequest())
            return;
        const auto start = std::chrono::steady_clock::now();
        Painter& painter = _window.BeginFrame();
        _begunMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        _sceneFrames.push_back(MillisecondsOf([&] { Canvas::Draw(painter); }));
        _window.Present();
        WaitForRenderer(_painter.Renderer());
        _frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _frameStart).count());
        _processorFrames.push_back(ProcessorMilliseconds() - _frameProcessorStart);
        _drawnMilliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    Window _window;
    Painter& _painter;
    std::chrono::steady_clock::time_point _frameStart;
    double _frameProcessorStart = 0;
    std::vector<double> _frames;
    std::vector<double> _processorFrames;
    std::vector<double> _sceneFrames;
    double _drawnMilliseconds = 0;
    double _begunMilliseconds = 0;
};

/// A benchmark's argument 1 asks for a window, which needs a display: tools/bench/idle starts a virtual one.
std::optional<Surface> SurfaceFor(benchmark::State& state) {
    if (state.range(0) == 0)
        return Surface::Offscreen;
    if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"))
        return Surface::Window;
    state.SkipWithError("needs a display; tools/bench/idle starts one");
    return std::nullopt;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void GameFrame(benchmark::State& state) {
    DrawnGame game;
    game.OpenBusyBoard();
    double engine = 0;
    double bare = 0;
    int workedFrames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int work = Layout::ArrangeCount() + game.Rasterizations();
        const auto [gameTime, bareTime] = game.CompareFrame();
        engine += gameTime;
        bare += bareTime;
        workedFrames += Layout::ArrangeCount() + game.Rasterizations() > work;
    }
    state.counters["game_ms"] = engine / state.iterations();
    state.counters["bare_ms"] = bare / state.iterations();
    state.counters["ratio"] = engine / bare;
    state.counters["frames_with_layout_or_raster"] = workedFrames;
}
BENCHMARK(GameFrame)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The longest frame of each action, as a multiple of the median animated one.
void Hitches(benchmark::State& state) {
    DrawnGame game;
    game.OpenBusyBoard();
    for ([[maybe_unused]] auto iteration : state) {
        const double median = Median(game.FramesOf("wait 3"));
        state.counters["median_ms"] = median;
        for (const auto& [name, script] : {
                 std::pair{"merge", "drag 0-0 1-0\nwait 1"},
                 {"item_popup",
                  "tap InfoBar/InfoButton\nuntil InfoPopup/CloseButton\nwait 1\ntap InfoPopup/CloseButton\nwait 1"},
                 {"inventory", "tap InventoryButton\nuntil InventoryPopup/CloseButton\nwait 1\ntap "
                               "InventoryPopup/CloseButton\nwait 1"},
                 {"shop", "tap TopBar/ShopButton\nuntil ShopPopup/CloseButton\nwait 1"},
             })
            state.counters[name] = std::ranges::max(game.FramesOf(script)) / median;
    }
}
BENCHMARK(Hitches)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The first opening of popups from the home screen, each as a multiple of the median frame. A player takes a few
/// seconds to look at the home screen before a first tap, and the idle frames of that time are the game's to use.
void FirstOpenings(benchmark::State& state) {
    const std::optional<Surface> surface = SurfaceFor(state);
    if (!surface)
        return;
    DrawnGame game({}, *surface);
    game.GoHome();
    game.Play("wait 4");
    for ([[maybe_unused]] auto iteration : state) {
        const double median = Median(game.FramesOf("wait 3"));
        const double processorMedian = Median(game.ProcessorFrames());
        state.counters["median_ms"] = median;
        state.counters["median_cpu_ms"] = processorMedian;
        state.counters["median_scene_ms"] = Median(game.SceneFrames());
        // The second opening shows what any opening costs, and so what is left for the first one to spare.
        const auto open = [&](const std::string& name, const std::string& button, const std::string& popup) {
            for (const std::string& counter : {name, name + "_again"}) {
                state.counters[counter] = std::ranges::max(game.FramesOf(
                                              fmt::format("tap {}\nuntil {}/CloseButton\nwait 1", button, popup))) /
                                          median;
                state.counters[counter + "_cpu"] = std::ranges::max(game.ProcessorFrames()) / processorMedian;
                state.counters[counter + "_scene_ms"] = std::ranges::max(game.SceneFrames());
                game.Play(fmt::format("tap {}/CloseButton\nwait 1", popup));
            }
        };
        open("energy", "EnergyCollector", "EnergyPopup");
        open("shop", "TopBar/ShopButton", "ShopPopup");
        state.counters["settings_page"] =
            std::ranges::max(game.FramesOf("tap SettingsHeader\nuntil SettingsPage/InboxButton\nwait 1")) / median;
        state.counters["settings_page_scene_ms"] = std::ranges::max(game.SceneFrames());
        open("inbox", "SettingsPage/InboxButton", "InboxPopup");
        open("language", "SettingsPage/LanguageButton", "LanguagePopup");
        open("notifications", "SettingsPage/NotificationsButton", "SpecifyNotificationsPopup");
        open("other", "SettingsPage/OtherButton", "OtherPopup");
    }
}
BENCHMARK(FirstOpenings)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void DriverSpeed(benchmark::State& state) {
    DrawnGame game;
    game.DrawsEvery = std::numeric_limits<int>::max();
    game.OpenBusyBoard();
    for ([[maybe_unused]] auto iteration : state)
        state.counters["times_real_time"] = 600'000 / MillisecondsOf([&] { game.Play("monkey 600"); });
}
BENCHMARK(DriverSpeed)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The waits of a launch are game time, which costs the driver nothing; what is left is the game's own work.
void Launch(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["work_ms"] = MillisecondsOf([] {
            DrawnGame game;
            game.DrawsEvery = 30;
            game.Play("set pref IntroCompleted 1\nuntil PlayButton");
        });
    }
}
BENCHMARK(Launch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Every frame of a launch, from the loading screen until the Play button can be tapped, against the median frame of
/// the home screen that follows. A frame here is all of a step, the loading of a scene after it too.
void LaunchFrames(benchmark::State& state) {
    const std::optional<Surface> surface = SurfaceFor(state);
    if (!surface)
        return;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        DrawnGame game({}, *surface);
        game.Play("set pref IntroCompleted 1");
        state.counters["construction_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::vector<double> steps;
        std::vector<double> processorSteps;
        // Each frame without its drawing and showing: the game's own work.
        std::vector<double> works;
        std::vector<double> beginnings;
        std::size_t sceneFrame = 0;
        const Target play("PlayButton");
        std::optional<Vector2> last;
        // At the window's pace, since what the game does while it waits for the clock is part of what is measured.
        auto next = std::chrono::steady_clock::now();
        for (;;) {
            const std::optional<Vector2> before = std::exchange(last, play.TapPoint());
            if (before && last && Distance(*before, *last) < 3)
                break;
            const bool hadRoom = !Scene::Root().GetAllInChildren<Merge::MapComponent>().empty();
            const int scene = Scene::Current().ActiveIndex();
            const bool wasMaking = Scene::Current().IsMaking();
            const double processorStart = DrawnGame::ProcessorMilliseconds();
            const double drawn = game.DrawnMilliseconds();
            const double begun = game.BegunMilliseconds();
            steps.push_back(MillisecondsOf([&] { game.Player.StepFrame(); }));
            processorSteps.push_back(DrawnGame::ProcessorMilliseconds() - processorStart);
            works.push_back(steps.back() - (game.DrawnMilliseconds() - drawn));
            beginnings.push_back(game.BegunMilliseconds() - begun);
            if (!hadRoom && !Scene::Root().GetAllInChildren<Merge::MapComponent>().empty())
                state.counters["room_frame_ms"] = steps.back();
            // The loading scene is made at the end of the first frame, and the game scene's first part at the end of
            // another, its other parts in the frames that follow: the longest of those frames, and the last of them.
            if ((steps.size() > 1 && Scene::Current().ActiveIndex() != scene) || wasMaking) {
                state.counters["game_scene_frame_ms"] =
                    std::max(state.counters["game_scene_frame_ms"].value, steps.back());
                state.counters["game_scene_frames"] += 1;
                sceneFrame = steps.size() - 1;
            }
            next += std::chrono::microseconds(16'667);
            std::this_thread::sleep_until(next);
        }
        const double median = Median(game.FramesOf("wait 3"));
        const double processorMedian = Median(game.ProcessorFrames());
        const auto longest = std::ranges::max_element(steps);
        state.counters["frames"] = static_cast<double>(steps.size());
        // The loading screen's first frame, and the one that follows it, which signs in.
        state.counters["first_frame_ms"] = steps.at(0);
        state.counters["second_frame_ms"] = steps.at(1);
        state.counters["longest_ms"] = *longest;
        state.counters["longest_frame"] = static_cast<double>(longest - steps.begin());
        state.counters["median_ms"] = median;
        state.counters["longest_to_median"] = *longest / median;
        // In the processor time of all of the process's threads, which a busy machine stretches less.
        state.counters["median_cpu_ms"] = processorMedian;
        state.counters["longest_cpu_ms"] = std::ranges::max(processorSteps);
        state.counters["longest_to_median_cpu"] = std::ranges::max(processorSteps) / processorMedian;
        state.counters["all_ms"] = std::accumulate(steps.begin(), steps.end(), 0.0);
        // What a frame spent beginning its picture, in which it takes in the sprites warmed on the other thread.
        state.counters["longest_begin_ms"] = std::ranges::max(beginnings);
        // The game's own work in the frame after the scene's last part, in which its components start, and the longest
        // of the half second after that, in which the book's later tabs are made.
        if (sceneFrame > 0 && sceneFrame + 32 < works.size()) {
            const auto scene = works.begin() + static_cast<std::ptrdiff_t>(sceneFrame);
            state.counters["scene_start_work_ms"] = scene[1];
            state.counters["after_start_work_ms"] = *std::max_element(scene + 2, scene + 32);
        }
        if (std::getenv("VELMORA_BENCH_FRAMES"))
            for (std::size_t i = 0; i < steps.size(); ++i)
                if (steps[i] > 4 * median || processorSteps[i] > 4 * processorMedian)
                    fmt::print(stderr,
                               "frame {}: {:.1f} ms, {:.1f} ms of processor time, {:.1f} ms of its own work, {:.1f} ms "
                               "beginning its picture\n",
                               i, steps[i], processorSteps[i], works[i], beginnings[i]);
    }
}
BENCHMARK(LaunchFrames)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// How long a measure goes on: until its script ends, or until the backend has answered all that it asked for too.
enum class Until { ScriptEnds, Answered };

/// Times each whole frame of the game while it lives, from its input to its commit. What the driver does between two
/// frames is not the game's, nor is the time for which it holds frames back at a window's pace.
class FrameTimer : public Object {
public:
    FrameTimer() {
        Frame::On(FramePhase::Input).Subscribe(this, [this] { _start = std::chrono::steady_clock::now(); });
        Frame::On(FramePhase::Commit).Subscribe(this, [this] {
            Frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count());
        });
    }

    std::vector<double> Frames;

private:
    std::chrono::steady_clock::time_point _start;
};

/// The milliseconds that the driver and the game took, less those for which the driver held frames back.
double WorkMillisecondsOf(DrawnGame& game, const std::function<void()>& work) {
    const double paced = game.Player.Paced();
    const double all = MillisecondsOf(work);
    return all - (game.Player.Paced() - paced) * 1000;
}

/// The longest frame of the game's own work, drawing nothing, while a script runs.
double LongestFrameOf(DrawnGame& game, const std::string& script, Until until = Until::ScriptEnds) {
    const FrameTimer timer;
    if (until == Until::Answered)
        game.PlayAnswered(script);
    else
        game.Play(script);
    return timer.Frames.empty() ? 0 : std::ranges::max(timer.Frames);
}

/// Gives a backend file so many more players, all ahead of its first account, the first of them with this name.
void AddPlayers(const std::filesystem::path& backend, int count, const std::string& first) {
    SQLite::Database database(backend.string(), SQLite::OPEN_READWRITE);
    database.setBusyTimeout(5000);
    SQLite::Transaction transaction(database);
    SQLite::Statement account(database,
                              "INSERT INTO accounts(id, device, created, data_version, xp) VALUES(?, ?, 0, 1, ?)");
    SQLite::Statement name(database,
                           "INSERT INTO entries(account, shelf, key, value) VALUES(?, 'profile', 'DisplayName', ?)");
    for (int player = 0; player < count; ++player) {
        const std::string id = fmt::format("Rival{}", player);
        account.bind(1, id);
        account.bind(2, id);
        account.bind(3, 1'000'000 - player);
        account.exec();
        account.reset();
        name.bind(1, id);
        name.bind(2, player == 0 ? first : fmt::format("Rival {}", player));
        name.exec();
        name.reset();
    }
    transaction.commit();
}

/// A leaderboard of 10,000 players where the first is named with a megabyte of letters, beside the same with a short
/// name: the driver's time to open the page, which is the game's work, and the longest frame of it.
void LeaderboardNames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [board, first] : {std::pair<std::string, std::string>{"short_name", "Wanda"},
                                           {"megabyte_name", std::string(1 << 20, 'W')}}) {
            const BackendFile backend("leaderboard");
            {
                DrawnGame game(backend.Path, Surface::Offscreen, BackendWork::OwnThread);
                game.DrawsEvery = std::numeric_limits<int>::max();
                game.GoHome();
                // The page loads its boards once the player has a profile, and again for a change of experience.
                game.Play("tap LeaderboardHeader\nwait 1.5\nuntil EditProfilePopup/Name\ntap EditProfilePopup/Name\n"
                          "type Ada\ntap AvatarListItem#1\ntap SaveButton\nwait 3\ntap HomeHeader\nwait 1.5");
                AddPlayers(backend.Path, 10'000, first);
                Merge::PlayerData::Statistics().XP.Add(1);
                game.DrawsEvery = 1;
                game.Play("wait 1");
                double longest = 0;
                state.counters[board + "_open_ms"] = WorkMillisecondsOf(
                    game, [&] { longest = LongestFrameOf(game, "tap LeaderboardHeader\nwait 3", Until::Answered); });
                state.counters[board + "_longest_frame_ms"] = longest;
            }
        }
    }
}
BENCHMARK(LeaderboardNames)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What an operator sends a returning player while the game is closed: so many messages of one kind.
struct Post {
    int Count;
    std::string Reward = R"({"Type":0,"A":1})";
    std::string Title = "Gift";
    std::string Body = "A little something.";
    /// Each title followed by its message's number, as an operator's post over the months would differ.
    bool IsNumbered = false;
};

/// Gives the one account of a backend file the post, beside whatever it was sent before.
void Send(const std::filesystem::path& backend, const Post& post) {
    SQLite::Database database(backend.string(), SQLite::OPEN_READWRITE);
    database.setBusyTimeout(5000);
    const std::string account = database.execAndGet("SELECT id FROM accounts LIMIT 1").getString();
    const int sent = database.execAndGet("SELECT COUNT(*) FROM entries WHERE shelf = 'messages'").getInt();
    SQLite::Transaction transaction(database);
    SQLite::Statement insert(database, "INSERT INTO entries(account, shelf, key, value) VALUES(?, 'messages', ?, ?)");
    for (int message = 0; message < post.Count; ++message) {
        const std::string id = fmt::format("Post-{}", sent + message);
        const nlohmann::json record{{"ID", id},
                                    {"IsRead", false},
                                    {"IsClaimed", false},
                                    {"Title", post.IsNumbered ? fmt::format("{} {}", post.Title, message) : post.Title},
                                    {"Body", post.Body},
                                    {"Expiration", "2099-01-01T00:00:00Z"},
                                    {"Rewards", nlohmann::json::array({nlohmann::json::parse(post.Reward)})},
                                    {"Rule", {{"Type", 0}}}};
        insert.bind(1, account);
        insert.bind(2, id);
        insert.bind(3, record.dump());
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

/// An inbox of 10,000 messages, and one of them with a title of a megabyte: opening it, and claiming them all. The
/// figures are the longest frame of each. That of a poll and of the answer to a claim hold the backend's work as well
/// as the game's.
void Inbox(benchmark::State& state) {
    const BackendFile backend("inbox");
    DrawnGame game(backend.Path);
    game.DrawsEvery = std::numeric_limits<int>::max();
    game.GoHome();
    // The first opening lays out and rasterises what any inbox shows.
    game.Play("tap SettingsHeader\nuntil SettingsPage/InboxButton\ntap SettingsPage/InboxButton\n"
              "until InboxPopup/CloseButton\nwait 1\ntap InboxPopup/CloseButton\nwait 1");
    for ([[maybe_unused]] auto iteration : state) {
        Send(backend.Path, {.Count = 1, .Title = std::string(1 << 20, 'W')});
        // Until a minute after a poll, so that the next one comes after the opening that is timed.
        game.Play("wait 90");
        // Drawn, since a label is laid out only when something measures or draws it. The first frame drawn after so
        // many undrawn ones redraws the whole window, whatever it shows, so it comes before the opening that is timed.
        game.DrawsEvery = 1;
        game.Play("wait 1");
        for (const char* counter : {"open_with_huge_title_ms", "reopen_with_huge_title_ms"}) {
            state.counters[counter] =
                LongestFrameOf(game, "tap SettingsPage/InboxButton\nuntil InboxPopup/CloseButton\nwait 1");
            game.Play("tap InboxPopup/CloseButton\nwait 1");
        }
        Send(backend.Path, {.Count = 10'000, .IsNumbered = true});
        game.DrawsEvery = std::numeric_limits<int>::max();
        state.counters["poll_ms"] = LongestFrameOf(game, "wait 90");
        game.DrawsEvery = 1;
        state.counters["open_ms"] =
            LongestFrameOf(game, "tap SettingsPage/InboxButton\nuntil InboxPopup/CloseButton\nwait 1");
        // The backend's answer comes later than the tap, so that the frame of the tap holds the game's work alone.
        game.Play("delay ReadAndClaimAllMessages 2");
        state.counters["claim_all_ms"] = LongestFrameOf(game, "tap ReadAllButton\nwait 1");
        state.counters["claim_all_answer_ms"] = LongestFrameOf(game, "wait 3");
    }
}
BENCHMARK(Inbox)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Run it alone, so that no other benchmark's memory is counted.
void Memory(benchmark::State& state) {
    DrawnGame game;
    game.DrawsEvery = 20;
    game.OpenBusyBoard();
    Bot bot(game.Player);
    for ([[maybe_unused]] auto iteration : state) {
        for (const int minutes : {10, 60}) {
            while (game.Player.Played() < minutes * 60)
                bot.TakeTurn();
            state.counters["mb_at_minute_" + std::to_string(minutes)] = ResidentMegabytes();
            state.counters["textures_at_minute_" + std::to_string(minutes)] = game.TextureMegabytes();
        }
    }
}
BENCHMARK(Memory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The milliseconds of each frame in which a script ran, and after it until the backend had answered.
std::vector<double> FrameTimesOf(DrawnGame& game, const std::string& script) {
    FrameTimer timer;
    game.PlayAnswered(script);
    return std::move(timer.Frames);
}

/// A returning player finds the post in the inbox: the start, a poll, opening the inbox, and claiming it all. Each
/// case comes with a small one of its kind. The figures are the longest frame of each, drawn, but for the start's
/// whole work, each measure going on until the backend has answered what was asked. The backend works on a thread of
/// its own, as in a window, where the frames go on meanwhile.
void InboxPost(benchmark::State& state, const Post& post) {
    // The measure of a frame, as the hitches take it.
    const double median = [] {
        DrawnGame busy({}, Surface::Offscreen, BackendWork::OwnThread);
        busy.OpenBusyBoard();
        return Median(busy.FramesOf("wait 3"));
    }();
    const BackendFile backend("post");
    DrawnGame game(backend.Path, Surface::Offscreen, BackendWork::OwnThread);
    game.DrawsEvery = std::numeric_limits<int>::max();
    game.GoHome();
    for ([[maybe_unused]] auto iteration : state) {
        game.Player.Quit();
        Send(backend.Path, post);
        std::vector<double> start;
        state.counters["start_ms"] = WorkMillisecondsOf(game, [&] {
            game.Launch();
            start = FrameTimesOf(game, "until HomePage/PlayButton");
        });
        state.counters["start_frame_ms"] = std::ranges::max(start);
        // The first opening lays out and rasterises what any inbox shows, and the first frame drawn after so many
        // undrawn ones redraws the whole window.
        game.DrawsEvery = 1;
        game.Play("wait 1\ntap SettingsHeader\nuntil SettingsPage/InboxButton\ntap SettingsPage/InboxButton\n"
                  "until InboxPopup/CloseButton\nwait 1\ntap InboxPopup/CloseButton\nwait 1");
        const double poll = std::ranges::max(FrameTimesOf(game, "wait 61"));
        const double open =
            std::ranges::max(FrameTimesOf(game, "tap SettingsPage/InboxButton\nuntil InboxPopup/CloseButton\nwait 1"));
        std::vector<double> claim;
        state.counters["claim_all_whole_ms"] =
            WorkMillisecondsOf(game, [&] { claim = FrameTimesOf(game, "tap ReadAllButton\nwait 5"); });
        state.counters["median_ms"] = median;
        state.counters["poll_ms"] = poll;
        state.counters["open_ms"] = open;
        state.counters["claim_all_ms"] = std::ranges::max(claim);
        state.counters["longest_per_median"] = std::max({poll, open, std::ranges::max(claim)}) / median;
    }
    game.Player.Quit();
}

const std::string Coin = R"({"Type":0,"A":1})";
const std::string Coffee = R"({"Type":4,"A":1,"I":"Coffees","O":1})";
const std::string Megabytes(10 << 20, 'W');
const std::vector<std::pair<std::string, Post>> Posts{
    {"coins_10", {10, Coin, "Gift", "A little something."}},
    {"coins_10000", {10'000, Coin, "Gift", "A little something."}},
    {"coffees_2", {2, Coffee, "Gift", "Coffee."}},
    {"coffees_2000", {2000, Coffee, "Gift", "Coffee."}},
    {"10_coffees_in_one", {1, R"({"Type":4,"A":10,"I":"Coffees","O":1})", "Gift", "Coffee."}},
    {"10000_coffees_in_one", {1, R"({"Type":4,"A":10000,"I":"Coffees","O":1})", "Gift", "Coffee."}},
    {"title_of_10_bytes", {1, Coin, "Gift of 10", "A little something."}},
    {"title_of_10_mb", {1, Coin, Megabytes, "A little something."}},
    {"body_of_10_bytes", {1, Coin, "Gift", "Ten bytes."}},
    {"body_of_10_mb", {1, Coin, "Gift", Megabytes}},
};
[[maybe_unused]] const bool PostsRegistered = [] {
    for (const auto& [name, post] : Posts)
        benchmark::RegisterBenchmark(("InboxPost/" + name).c_str(), InboxPost, post)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace Korvel::Drive
