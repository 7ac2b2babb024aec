#include "driver/Commands.h"

namespace Korvel::Drive {

namespace {

void Restart(Driver& driver, Arguments& arguments) {
    driver.Quit();
    driver.Idle(arguments.NumberOr(0));
    driver.Launch();
}

void Kill(Driver& driver, Arguments&) {
    driver.Kill();
    driver.Launch();
}

void ExpectQuit(Driver& driver, Arguments&) {
    if (driver.IsRunning())
        throw ScriptError("the game is still running");
}

} // namespace

Commands DeviceCommands() {
    return {
        {"focus", [](Driver& driver, Arguments& arguments) { driver.Game().Loop().SetFocus(arguments.Switch()); }},
        {"pause", [](Driver& driver, Arguments& arguments) { driver.Game().Loop().SetPaused(arguments.Switch()); }},
        {"away", [](Driver& driver, Arguments& arguments) { driver.Away(arguments.Number()); }},
        {"restart", Restart},
        {"kill", Kill},
        {"expect quit", ExpectQuit},
    };
}

} // namespace Korvel::Drive
