#include <cstdlib>

#include <fmt/format.h>

#include "app/WindowLoop.h"

using namespace Korvel::Merge;
using Korvel::Engine::Window;

namespace {

/// A player who started the game from the desktop sees no standard error, so the reason shows in a window as well.
int Fail(const std::string& reason) {
    fmt::print(stderr, "velmora: {}\n", reason);
    Window::ShowError("Velmora cannot start", reason);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        if (!ParseOptions(Program::Game, {argv + 1, argv + argc}, options))
            return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Whoever types the options reads the answer where they typed them.
        fmt::print(stderr, "velmora: {}\n", error.what());
        return EXIT_FAILURE;
    }
    try {
        WindowLoop loop(options);
        if (loop.Run())
            return EXIT_SUCCESS;
        Window::ShowError("Velmora cannot start", loop.MissingAsset());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
