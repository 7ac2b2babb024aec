#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Merge {

/// What the command line says. Whatever is empty takes its default.
struct Options {
    std::filesystem::path DataDirectory;
    std::filesystem::path BackendFile;
    /// Tables to lay over the shipped ones, each folder over the one before.
    std::vector<std::filesystem::path> TablesDirectories;
    std::optional<std::uint64_t> Seed;
    /// The date at launch, as milliseconds since 1970.
    std::optional<std::int64_t> StartTime;
    std::string Language;
    /// Two capitals; empty keeps the device's.
    std::string Country;
    std::string Scene;
    int Width = 0;
    int Height = 0;
    /// For the driver; standard input when empty.
    std::filesystem::path Script;
    /// The backend carries out its calls on a thread of its own, as it does in a window, and not in the frame of each
    /// answer, as it does under the driver so that a script plays the same each time. For the benchmarks.
    bool BackendThread = false;
};

enum class Program { Game, Driver };

/// Lays the arguments over `options`. Returns false after answering --help or --version, and throws for a bad one.
bool ParseOptions(Program program, std::vector<std::string> arguments, Options& options);

} // namespace Korvel::Merge
