#include <cstdlib>

#include <fmt/format.h>

#include "app/WindowLoop.h"

using namespace Korvel::Merge;

int main(int argc, char** argv) {
    try {
        Options options;
        if (!ParseOptions(Program::Game, {argv + 1, argv + argc}, options))
            return EXIT_SUCCESS;
        return WindowLoop(options).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
