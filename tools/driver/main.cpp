/*
 * Runs a script from a file or standard input against a freshly launched game, and turns any
 * standard exception into a message on stderr and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "driver/Script.h"

using namespace Korvel::Drive;
using namespace Korvel::Merge;

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        Options options;
        if (!ParseOptions(Program::Driver, arguments, options))
            return EXIT_SUCCESS;
        // The first parse must come before this, because it tells where the script is.
        const Script script = options.Script.empty() ? Script::FromStream(std::cin) : Script::FromFile(options.Script);
        // The command line has the last word.
        ParseOptions(Program::Driver, script.Options(), options);
        ParseOptions(Program::Driver, arguments, options);

        Driver driver(options);
        driver.Launch();
        script.Run(driver);
        driver.Quit();
        driver.CheckExceptions();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
