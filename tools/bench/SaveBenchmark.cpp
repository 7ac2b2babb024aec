#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Timing.h"
#include "board/Board.h"
#include "board/BoardRecordService.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "engine/storage/Preferences.h"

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

} // namespace
} // namespace Korvel::Drive
