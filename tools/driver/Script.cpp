/*
 * Reads scripts into a flat list of commands and runs them in order against a driver. Includes are
 * expanded while reading, so a missing include fails before any command has run, and each line
 * keeps the file and number it came from for the error message. Running stops at the first failure
 * or at the first logged exception that the following command does not claim.
 */
#include "driver/Script.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "driver/Commands.h"

namespace Korvel::Drive {

namespace {

void Execute(Driver& driver, std::string_view line) {
    // Built once, on the first command. The groups are searched in this order and the first name
    // accepted wins, so a name that begins another could hide it.
    static const std::vector<Commands> groups{InputCommands(),  BotCommands(),     ScreenCommands(),
                                              DeviceCommands(), BackendCommands(), PreferenceCommands()};

    Arguments arguments(line);
    for (const Commands& group : groups) {
        for (const Command& command : group) {
            if (!arguments.Accept(command.Name))
                continue;
            command.Run(driver, arguments);
            return arguments.ExpectEnd();
        }
    }
    throw ScriptError("there is no such command");
}

} // namespace

Script Script::FromFile(const std::filesystem::path& file) {
    Script script;
    script.ReadFile(file, 0);
    return script;
}

Script Script::FromStream(std::istream& stream) {
    Script script;
    // This name has no folder, so includes and kept trees are sought from the working directory.
    script.Read(stream, "script", 0);
    return script;
}

Script Script::FromText(const std::string& text) {
    std::istringstream stream(text);
    return FromStream(stream);
}

Script Script::FromText(const std::string& text, const std::filesystem::path& folder) {
    std::istringstream stream(text);
    Script script;
    // No file of this name is opened; it supplies the folder for relative paths and the place in
    // messages.
    script.Read(stream, folder / "script", 0);
    return script;
}

void Script::Run(Driver& driver) const {
    for (auto line = _lines.begin(); line != _lines.end(); ++line) {
        const auto next = std::next(line);
        // The next line is peeked at because it may claim what this command logs; checking here
        // would throw before it could.
        const bool isClaimedNext = next != _lines.end() && Arguments(next->Text).Accept("expect exception");
        try {
            try {
                Execute(driver, line->Text);
            } catch (const ScriptError&) {
                // An exception in the game is the likelier cause, and says more than the check that failed after it.
                driver.CheckExceptions();
                // Reached only when no unclaimed exception was logged, so the check's own error
                // stands.
                throw;
            }
            if (!isClaimedNext)
                driver.CheckExceptions();
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("{}: {}: {}", line->Place, line->Text, error.what()));
        }
    }
}

void Script::ReadFile(const std::filesystem::path& file, int depth) {
    constexpr int DeepestInclude = 8;
    std::ifstream stream(file);
    // The script itself has depth 0, so includes may nest 8 deep. A file that includes itself is
    // caught by that limit.
    if (!stream || depth > DeepestInclude)
        throw ScriptError(fmt::format("{} {}", file.string(), stream ? "includes itself" : "cannot be read"));
    Read(stream, file, depth);
}

void Script::Read(std::istream& stream, const std::filesystem::path& file, int depth) {
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ++number;
        Arguments arguments(text);
        if (arguments.Accept("#!")) {
            while (!arguments.IsEmpty()) {
                // The word after --tables is a path, taken from the script's folder.
                const bool isPath = !_options.empty() && _options.back() == "--tables";
                _options.push_back(isPath ? (file.parent_path() / arguments.Word()).string() : arguments.Word());
            }
        } else if (arguments.Accept("include")) {
            // A count after the file reads it that many times, for a check that must hold all along a stretch of play.
            std::string included = arguments.Rest();
            int count = 1;
            // In "fight.txt 3" the last space is at 9 and only digits follow, so the count is 3
            // and the name is cut to "fight.txt". With anything else after the space, the whole
            // text is the name.
            if (const std::size_t space = included.rfind(' ');
                space != std::string::npos &&
                included.find_first_not_of("0123456789", space + 1) == std::string::npos) {
                count = std::stoi(included.substr(space + 1));
                included.resize(space);
            }
            for (int time = 0; time < count; ++time)
                ReadFile(file.parent_path() / included, depth + 1);
        } else if (arguments.Accept("expect tree")) {
            // The kept trees lie beside the scripts, whichever folder the script runs in.
            const std::string target = arguments.Word();
            const std::filesystem::path kept = file.parent_path() / "trees" / (arguments.Rest() + ".tree");
            // Blank lines and comments add no command but have been counted, so the numbers match
            // the file. Options begin with # too, which is why they are tried first.
            _lines.push_back({fmt::format("{}:{}", file.string(), number), "expect tree " + target + ' ' + kept.string()});
        } else if (text = arguments.Rest(); !text.empty() && !text.starts_with('#')) {
            _lines.push_back({fmt::format("{}:{}", file.string(), number), text});
        }
    }
}

} // namespace Korvel::Drive
