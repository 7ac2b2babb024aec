#include <fmt/format.h>

#include "data/config/DataService.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "driver/Commands.h"
#include "driver/Target.h"
#include "driver/bot/Bot.h"

namespace Korvel::Drive {

using namespace Merge;

namespace {

int Level() {
    return PlayerData::Statistics().Level.Value();
}

int MapIndex() {
    return PlayerData::Map().MapIndex();
}

/// Empty when the script names no goal.
std::function<bool()> ReadGoal(Arguments& arguments) {
    if (arguments.Accept("level"))
        return [level = arguments.Number()] { return Level() >= level; };
    if (arguments.Accept("map"))
        return [map = arguments.Number()] { return MapIndex() >= map; };
    if (arguments.Accept("end"))
        return [] { return MapIndex() >= std::ssize(*DataService::Current().GetMaps()); };
    return {};
}

/// Fails when a map, from the third on, takes more than `pace` times the minutes of play of the map before it. The
/// first map that ends may have begun before the command, so it is compared with none.
class PaceCheck {
public:
    PaceCheck(std::optional<double> pace, double played) : _pace(pace), _mapStart(played) {}

    void OnMapFinished(int map, double played) {
        const double minutes = (played - std::exchange(_mapStart, played)) / 60;
        const bool isComparable = ++_finished > 1 && map >= 2;
        if (_pace && isComparable && minutes > *_pace * _lastMinutes)
            throw ScriptError(fmt::format("map {} took {:.1f} min of play, more than {} times the {:.1f} min of map {}",
                                          map, minutes, *_pace, _lastMinutes, map - 1));
        _lastMinutes = minutes;
    }

private:
    std::optional<double> _pace;
    double _mapStart;
    double _lastMinutes = 0;
    int _finished = 0;
};

void Report(const Driver& driver, std::string_view what) {
    fmt::print("{}: {:.0f} min played, {:.1f} h in all, {} energy spent, level {}, {} money\n", what,
               driver.Played() / 60, driver.Elapsed() / 3600, StatisticsData::GetValue("EnergySpent"), Level(),
               PlayerData::Currencies().Money.Value());
    std::fflush(stdout);
}

void Autoplay(Driver& driver, Arguments& arguments) {
    const double end = driver.Elapsed() + arguments.Number();
    const std::function<bool()> isReached = ReadGoal(arguments);
    PaceCheck pace(arguments.Accept("pace") ? std::optional(arguments.Number()) : std::nullopt, driver.Played());
    arguments.ExpectEnd();

    Bot bot(driver);
    std::optional<int> lastMap;
    while (driver.Elapsed() < end) {
        bot.TakeTurn();
        driver.CheckExceptions();
        // Until the board is built the player's records may still be on their way from the backend.
        if (!driver.IsRunning() || !FindBoard())
            continue;
        if (std::exchange(lastMap, MapIndex()).value_or(MapIndex()) != MapIndex()) {
            Report(driver, fmt::format("Map {} finished", MapIndex() - 1));
            pace.OnMapFinished(MapIndex() - 1, driver.Played());
        }
        if (isReached && isReached())
            return;
    }
    if (isReached) {
        const std::filesystem::path picture = Driver::Output("autoplay-missed.png");
        driver.SaveScreenshot(picture);
        throw ScriptError(fmt::format("the time ran out before the goal was reached; see {}", picture.string()));
    }
}

} // namespace

Commands BotCommands() {
    return {{"autoplay", Autoplay}};
}

} // namespace Korvel::Drive
