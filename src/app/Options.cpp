/*
 * Reads the command line into the caller's Options with CLI11. Plain values are bound straight to
 * their fields, while the size, start time and country pass through Read functions that throw
 * CLI::ValidationError for a bad text. As all of them write to the caller's struct, a failed parse
 * can leave it partly filled.
 */
#include "app/Options.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/scene/Application.h"
#include "engine/text/SpokenLanguages.h"

namespace Korvel::Merge {

namespace {

void ReadSize(const std::string& text, Options& options) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    char rest = 0;
    // Exactly two conversions must succeed: 540x960 gives 2, 540 gives 1, and 540x960p gives 3,
    // because the last %c catches what follows. Five characters at most keep each number within an
    // int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.Width, &options.Height, &rest) != 2 ||
        std::min(options.Width, options.Height) < Smallest || std::max(options.Width, options.Height) > Largest)
        throw CLI::ValidationError("--size", text + " is not a size such as 540x960");
}

void ReadCountry(const std::string& text, Options& options) {
    if (text.size() != 2 || !std::ranges::all_of(text, [](char letter) { return letter >= 'A' && letter <= 'Z'; }))
        throw CLI::ValidationError("--country", text + " is not a country such as DE");
    options.Country = text;
}

void ReadStartTime(const std::string& text, Options& options) {
    // Dates go up to the end of 9999, and the game counts days and weeks ahead of the present: a year is room enough.
    constexpr int LastYear = 9998;
    std::tm time{};
    // strptime returns null on a mismatch, or else the place where it stopped, so nothing but a
    // single Z may follow the seconds.
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!rest || (*rest && std::string_view(rest) != "Z"))
        throw CLI::ValidationError("--start-time", text + " is not a time such as 2026-01-05T12:00:00Z");
    if (const int year = time.tm_year + 1900; year < 1 || year > LastYear)
        throw CLI::ValidationError("--start-time",
                                   fmt::format("{} is not a time between the years 1 and {}", text, LastYear));
    // timegm takes the fields as UTC, whatever the machine's zone: 2026-01-05T12:00:00 is
    // 1767614400 seconds, and so 1767614400000 here.
    options.StartTime = std::int64_t{timegm(&time)} * 1000;
}

} // namespace

bool ParseOptions(Program program, std::vector<std::string> arguments, Options& options) {
    const bool isDriver = program == Program::Driver;
    CLI::App parser(isDriver ? "Plays Velmora from a script, with no display. See docs/driver.md."
                             : "Velmora: merge, cook and mend a house by the sea.",
                    isDriver ? "velmora-drive" : "velmora");
    // The parser calls back after addText has returned, so the function pointer is captured by
    // value; options belongs to the caller and outlives the parser.
    const auto addText = [&](const char* name, void (*read)(const std::string&, Options&), const char* help) {
        return parser.add_option_function<std::string>(
            name, [&options, read](const std::string& text) { read(text, options); }, help);
    };

    parser.set_version_flag("--version", "Velmora " + std::string(Application::Version()));
    parser.add_option("--data-dir", options.DataDirectory, "Where the saves live")->type_name("DIR");
    parser.add_option("--backend", options.BackendFile, "An account file to share between data folders")
        ->type_name("FILE");
    // Each --tables takes one folder and may be repeated; otherwise it would swallow a script
    // argument that follows it.
    parser.add_option("--tables", options.TablesDirectories, "Lay these <Key>.json files over the shipped tables")
        ->allow_extra_args(false)
        ->type_name("DIR");
    std::vector<std::string> languages;
    for (const SpokenLanguage& language : SpokenLanguages)
        languages.emplace_back(language.Code);
    parser.add_option("--language", options.Language, "The device's language")->check(CLI::IsMember(languages));
    parser.add_option("--scene", options.Scene, "Start in another scene")->type_name("NAME");
    parser.add_option("--seed", options.Seed, "Seed the random numbers");
    addText("--size", ReadSize, "The picture's size in pixels")->type_name("WxH");
    if (isDriver) {
        addText("--start-time", ReadStartTime, "The date at launch")->type_name("ISO");
        addText("--country", ReadCountry, "The device's country, for its leaderboard")->type_name("CC");
        parser.add_option("script", options.Script, "The script; standard input without one")->check(CLI::ExistingFile);
    }

    try {
        // CLI11 takes a vector of arguments from its back, so --seed 5 must arrive as 5 --seed.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
    } catch (const CLI::Success& answered) {
        // Help and version arrive as a Success, whose text exit prints; other parse errors pass on
        // to the caller.
        parser.exit(answered);
        return false;
    }
    return true;
}

} // namespace Korvel::Merge
