#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Timing.h"
#include "board/Board.h"
#include "board/BoardRecordService.h"
#include "data/network/TelemetryPrefsData.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Drive {
namespace {

const std::filesystem::path Data = VELMORA_BENCH_DATA;

/// A save of the busy board after two of its cells have changed places, with the commit that stores it. Under play
/// the board is saved about once a second, at the next commit after a change.
void BoardSave(benchmark::State& state) {
    Driver player(Merge::Options{.TablesDirectories = {Data / "../../tests/play/tables/quiet"}});
    player.Launch();
    Script::FromFile(Data / "busy-board.play").Run(player);
    Merge::Board& board = *FindBoard();
    std::vector<double> saves;
    for ([[maybe_unused]] auto iteration : state) {
        board.Swap(*board.GetItem({2, 0}), *board.GetItem({3, 0}));
        saves.push_back(MillisecondsOf([] {
            Merge::BoardRecordService::Current().Save(true);
            Preferences::Commit();
        }));
        player.Step();
    }
    std::ranges::sort(saves);
    state.counters["median_ms"] = saves[saves.size() / 2];
}
BENCHMARK(BoardSave)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A change of screen as the game reports it, with a full board: some 2.6 KB of text.
Merge::TelemetryEvent ScreenChanged(int second) {
    std::string board = "{";
    for (int cell = 0; cell < 63; ++cell)
        board += fmt::format(R"({}"{}-{}":{{"I":"Eggs","O":{}}})", cell ? "," : "", cell % 7, cell / 7, cell % 6);
    Merge::Entity player;
    player.Id = "910A2DEC89025CC1";
    player.Type = "title_player_account";
    Merge::TelemetryEvent event;
    event.Entity = player;
    event.Name = "custom_screen_changed";
    event.Data =
        JsonMap{{"Name", "Board"},
                {"Board", board + "}"},
                {"Customers", R"([{"L":30,"O":0,"In":0,"Na":"Marlo"},{"L":30,"O":0,"In":1,"Na":"Pemba"}])"},
                {"Base", JsonMap{{"Time", fmt::format("2026-03-10T08:{:02}:{:02}.1Z", second / 60 % 60, second % 60)},
                                 {"Version", "1.0.0"},
                                 {"PlayerID", "910A2DEC89025CC1"},
                                 {"Platform", "Android"},
                                 {"Statistics", R"({"Level":30,"XP":9000,"Map":11,"Quest":0})"}}}};
    return event;
}

/// One event queued for the backend while the queue already holds `state.range(0)` of them, as it does when events
/// come faster than they are sent; and the commit that stores it.
void TelemetryAdd(benchmark::State& state) {
    Driver player(Merge::Options{.TablesDirectories = {Data / "../../tests/play/tables/quiet"}});
    player.Launch();
    std::string queued = R"({"Events":[)";
    for (int count = 0; count < state.range(0); ++count)
        queued += (count ? "," : "") + CacheSystem::Serializer().Serialize(ScreenChanged(count));
    Preferences::SetString(Merge::TelemetryPrefsData::StorageKey, queued + "]}");
    CacheSystem::Forget<Merge::TelemetryPrefsData>();
    const auto queue = CacheSystem::Read<Merge::TelemetryPrefsData>();
    queue->Add(ScreenChanged(0));
    std::vector<double> adds, commits;
    for ([[maybe_unused]] auto iteration : state) {
        const Merge::TelemetryEvent event = ScreenChanged(static_cast<int>(adds.size()) + 1);
        adds.push_back(MillisecondsOf([&] { queue->Add(event); }));
        commits.push_back(MillisecondsOf([] { Preferences::Commit(); }));
    }
    std::ranges::sort(adds);
    std::ranges::sort(commits);
    state.counters["add_ms"] = adds[adds.size() / 2];
    state.counters["commit_ms"] = commits[commits.size() / 2];
    state.counters["stored_kb"] = Preferences::GetString(Merge::TelemetryPrefsData::StorageKey).size() / 1000.0;
}
BENCHMARK(TelemetryAdd)->Arg(300)->Arg(2585)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Korvel::Drive
