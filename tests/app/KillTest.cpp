#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Effort.h"
#include "TemporaryFolder.h"
#include "app/Progress.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/CustomersData.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "driver/bot/Bot.h"
#include "engine/core/Frame.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonEditableData.h"

namespace Korvel::Drive {
namespace {

using namespace Merge;
namespace fs = std::filesystem;

/// What belongs together in a save, in a form that can be had both from the live game and from its store.
std::string Snapshot(int money, int energy, const std::string& board) {
    return fmt::format("{} {} {}{}{}{}", money, energy, board, CacheSystem::GetJson<MapPlayerData>(),
                       CacheSystem::GetJson<CustomersLevelData>(), CacheSystem::GetJson<EarnedItemsPlayerData>());
}

std::string LiveSnapshot() {
    return Snapshot(PlayerData::Currencies().Money.Value(), PlayerData::Currencies().Energy.Value(), BoardText());
}

std::string StoredSnapshot() {
    const JsonEditableData currencies(CacheSystem::GetJson<CurrencyCacheData>());
    const JsonEditableData cells(
        JsonEditableData(CacheSystem::GetJson<BoardPlayerData>()).GetString("JSON").value_or(""));
    std::string board;
    for (int cell = 0; cell < 63; ++cell) {
        const std::string key = CoordFormat::Get({cell % 7, cell / 7});
        if (const std::optional<JsonData> item = cells.GetData(key))
            board += fmt::format("{}={}-{} ", key, *item->GetString("I"), *item->GetInt("O"));
    }
    return Snapshot(currencies.GetInt("Money").value_or(0), currencies.GetInt("Energy").value_or(0), board);
}

/// The two sides of a trade must change in one frame, since the game may be saved and killed between any two.
struct Books {
    int MoneySpent = StatisticsData::GetValue("MoneySpent");
    std::string Map = CacheSystem::GetJson<MapPlayerData>();
    int Experience = PlayerData::Statistics().XP.Value();
    std::size_t Items = FindBoard()->GetItems().size();
    CustomersData::Slots Waiting = PlayerData::Customers().Items();

    void CheckAgainst(const Books& before) const {
        if (MoneySpent > before.MoneySpent && Map == before.Map)
            throw std::logic_error("a quest was paid and not advanced");
        bool hasAnyLeft = false;
        for (const auto& [level, slots] : before.Waiting)
            hasAnyLeft |=
                !std::ranges::all_of(slots, [](const auto& slot) { return PlayerData::Customers().Contains(slot); });
        const bool isPaid = Experience > before.Experience && Map == before.Map;
        if (hasAnyLeft && !isPaid)
            throw std::logic_error("a customer left without paying");
        if (hasAnyLeft && Items >= before.Items)
            throw std::logic_error("a customer paid for items that are still on the board");
    }
};

struct Entry {
    double Time = 0;
    std::string State;
};

std::vector<Entry> ReadJournal(const fs::path& file) {
    std::vector<Entry> entries;
    std::ifstream stream(file);
    // The kill may have cut the last line short.
    for (Entry entry; stream >> entry.Time && stream.ignore() && std::getline(stream, entry.State) && !stream.eof();)
        entries.push_back(entry);
    return entries;
}

/// Checks that the store holds a state of the last life's last second, and then plays until it is killed.
[[noreturn]] void Live(const fs::path& folder, int life, int ready) try {
    const std::vector<Entry> past = ReadJournal(folder / "journal");
    Driver driver({.DataDirectory = folder / "data",
                   .Seed = life,
                   .StartTime = Time::Source().LaunchUtcMilliseconds + life * 86'400'000LL});
    driver.Launch();
    const std::string stored = StoredSnapshot();
    const auto isRecent = [&](const Entry& entry) {
        return entry.State == stored && entry.Time >= past.back().Time - 1.05;
    };
    if (!past.empty() && std::ranges::none_of(past, isRecent))
        throw std::logic_error("more than the last second was lost, or the save is not one moment's: " + stored);

    Preferences::SetInt("IntroCompleted", 1);
    if (!driver.WaitUntil([] { return static_cast<bool>(FindBoard()); }, 30))
        throw std::logic_error("the game did not start");
    Bot bot(driver);
    bot.TakeTurn();
    // The board is first stored at its first change; a player who has made none has nothing to lose.
    driver.Away(0);

    std::ofstream journal(folder / "journal");
    Books books;
    Frame::On(FramePhase::Draw).Subscribe([&] { Books().CheckAgainst(std::exchange(books, Books())); });
    Frame::On(FramePhase::Input).Subscribe([&] {
        journal << fmt::format("{} {}\n", driver.Played(), LiveSnapshot()) << std::flush;
    });
    Preferences::Committing().Subscribe(
        [&] { journal << fmt::format("{} {}\n", driver.Played(), LiveSnapshot()) << std::flush; });
    driver.Step();
    close(ready);
    for (;;) {
        bot.TakeTurn();
        driver.CheckExceptions();
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "Life {}: {}\n", life, error.what());
    _exit(EXIT_FAILURE);
}

/// The delays before the kills are new in every run; VELMORA_KILL_SEED draws those of an earlier one again.
unsigned KillSeed() {
    const char* asked = std::getenv("VELMORA_KILL_SEED");
    return asked ? static_cast<unsigned>(std::strtoul(asked, nullptr, 10)) : std::random_device{}();
}

TEST(Kill, AtAnyMomentLosesAtMostASecondAndLeavesNoTradeHalfDone) {
    const TemporaryFolder folder;
    const unsigned seed = KillSeed();
    fmt::print("The delays come from VELMORA_KILL_SEED={}\n", seed);
    SCOPED_TRACE(fmt::format("VELMORA_KILL_SEED={}", seed));
    RandomSource random(seed);
    for (int life = 1; life <= Effort("VELMORA_KILLS", 12); ++life) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0)
            Live(folder.Path, life, ready[1]);

        // The pipe closes when the child begins to play, or dies.
        char nothing;
        close(ready[1]);
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 700)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "Life " << life << " ended by itself";
    }
}

} // namespace
} // namespace Korvel::Drive
