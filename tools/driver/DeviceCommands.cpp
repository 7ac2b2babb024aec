/*
 * Gives scripts the verbs for what happens around the game: focus, pause, time away, quitting and
 * relaunching, and checks on the log of service calls. Most hand their argument straight to the
 * driver or to the game's loop.
 */
#include <sstream>

#include <fmt/format.h>

#include "driver/Commands.h"
#include "engine/sdk/ServicesLog.h"
#include "engine/storage/DataFolder.h"

namespace Korvel::Drive {

namespace {

// The idle time has to fall between quitting and launching, since Launch sets the new game's clock
// from it: "restart 3600" comes back an hour later.
void Restart(Driver& driver, Arguments& arguments) {
    driver.Quit();
    driver.Idle(arguments.NumberOr(0));
    driver.Launch();
}

// Unlike a restart, this drops the game without calling its own Quit.
void Kill(Driver& driver, Arguments&) {
    driver.Kill();
    driver.Launch();
}

void ExpectQuit(Driver& driver, Arguments&) {
    if (driver.IsRunning())
        throw ScriptError("the game is still running");
}

/// Counts the lines of the services log, of every launch so far.
void ExpectCalls(Driver&, Arguments& arguments) {
    const std::string service = arguments.Word();
    // Matches only where the service and the call stand side by side in this order, without
    // spaces.
    const std::string start = fmt::format(R"("service":"{}","call":"{}")", service, arguments.Word());
    const int expected = static_cast<int>(arguments.Number());
    // An empty part is found in every line, so leaving it out counts all calls of that name.
    const std::string part = arguments.IsEmpty() ? std::string() : arguments.Rest();

    // A log that cannot be read counts as empty, so expecting 0 calls then holds.
    std::istringstream log(DataFolder::ReadFile(ServicesLog::FileName).value_or(""));
    int count = 0;
    for (std::string line; std::getline(log, line);)
        count += line.find(start) != line.npos && line.find(part) != line.npos;
    if (count != expected)
        throw ScriptError(fmt::format("there were {} such calls", count));
}

} // namespace

Commands DeviceCommands() {
    return {
        {"focus", [](Driver& driver, Arguments& arguments) { driver.Game().Loop().SetFocus(arguments.Switch()); }},
        {"pause", [](Driver& driver, Arguments& arguments) { driver.Game().Loop().SetPaused(arguments.Switch()); }},
        {"away", [](Driver& driver, Arguments& arguments) { driver.Away(arguments.Number()); }},
        {"opener", [](Driver& driver, Arguments& arguments) { driver.SetOpensAddresses(arguments.Switch()); }},
        {"restart", Restart},
        {"kill", Kill},
        {"expect quit", ExpectQuit},
        {"expect calls", ExpectCalls},
    };
}

} // namespace Korvel::Drive
