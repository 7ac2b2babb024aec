#pragma once

#include <string_view>
#include <vector>

#include "driver/Driver.h"

namespace Korvel::Drive {

/// One verb of the script language. Its name may be several words.
struct Command {
    std::string_view Name;
    void (*Run)(Driver& driver, Arguments& arguments);
};

using Commands = std::vector<Command>;

Commands InputCommands();
Commands ScreenCommands();
Commands DeviceCommands();
Commands BotCommands();
Commands BackendCommands();
Commands PreferenceCommands();

} // namespace Korvel::Drive
