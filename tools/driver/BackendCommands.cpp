/*
 * Turns script lines about the backend into faults on its calls or into changes to the player's
 * account. The fault verbs go through the driver's Faults, while the account verbs go through an
 * Operator built for the running game.
 */
#include "backend/EmbeddedBackend.h"
#include "backend/Operator.h"
#include "data/network/PlayFabNetwork.h"
#include "driver/Commands.h"
#include "engine/device/Device.h"

namespace Korvel::Drive {

namespace {

// Checks the name at once, so that a misspelt call stops the script instead of setting a fault
// that never strikes.
std::string CallName(Arguments& arguments) {
    std::string name = arguments.Word();
    if (!Backend::EmbeddedBackend::IsCall(name))
        throw ScriptError("the backend has no call " + name);
    return name;
}

void Fail(Driver& driver, Arguments& arguments) {
    const std::string name = CallName(arguments);
    Backend::Faults::Failure failure;
    // Both numbers may be left out and then keep the defaults of Failure. The count is read first,
    // so a code can only follow a count.
    failure.Count = static_cast<int>(arguments.NumberOr(failure.Count));
    failure.Code = static_cast<int>(arguments.NumberOr(failure.Code));
    driver.Faults().Fail(name, failure);
}

void Delay(Driver& driver, Arguments& arguments) {
    const std::string name = CallName(arguments);
    driver.Faults().Delay(name, arguments.Number());
}

// Made anew for each command because a restart replaces the game. Throws ScriptError through
// Game() once the game has quit.
Backend::Operator OperatorOf(Driver& driver) {
    return {driver.Game().GetBackend(), Merge::PlayFabNetwork::GetDeviceID()};
}

void SetSetting(Driver& driver, Arguments& arguments) {
    const std::string key = arguments.Word();
    // The value is JSON text, so the device's identifier needs quotes of its own, while other text
    // is passed on as written.
    const std::string json = arguments.Accept("$device") ? '"' + Device::UniqueIdentifier() + '"' : arguments.Rest();
    OperatorOf(driver).SetSetting(key, json);
}

void SetData(Driver& driver, Arguments& arguments) {
    const std::string key = arguments.Word();
    OperatorOf(driver).SetData(key, arguments.Rest());
}

} // namespace

// The lambdas capture nothing, which lets them convert to the plain function pointer in Command.
Commands BackendCommands() {
    return {
        {"fail", Fail},
        {"delay", Delay},
        {"online", [](Driver& driver, Arguments& arguments) { driver.SetOnline(arguments.Switch()); }},
        {"account tag", [](Driver& driver, Arguments& arguments) { OperatorOf(driver).Tag(arguments.Word()); }},
        {"account ban", [](Driver& driver, Arguments&) { OperatorOf(driver).Ban(); }},
        {"account suspect", [](Driver& driver, Arguments&) { OperatorOf(driver).Suspect(); }},
        {"account setting", SetSetting},
        {"account data", SetData},
        {"account message",
         [](Driver& driver, Arguments& arguments) { OperatorOf(driver).SendMessage(arguments.Rest()); }},
    };
}

} // namespace Korvel::Drive
