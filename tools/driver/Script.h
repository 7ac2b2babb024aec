#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "driver/Driver.h"

namespace Korvel::Drive {

/// A list of commands, one a line. docs/driver.md describes the language.
class Script {
public:
    static Script FromFile(const std::filesystem::path& file);
    static Script FromStream(std::istream& stream);
    static Script FromText(const std::string& text);
    /// As if the text were a script in that folder, whose includes and kept trees lie there.
    static Script FromText(const std::string& text, const std::filesystem::path& folder);

    /// The command-line options that the script asks for on a line beginning with "#!".
    const std::vector<std::string>& Options() const { return _options; }

    /// Throws ScriptError, naming the line, at the first thing that goes wrong.
    void Run(Driver& driver) const;

private:
    struct Line {
        std::string Place;
        std::string Text;
    };

    void Read(std::istream& stream, const std::filesystem::path& file, int depth);
    void ReadFile(const std::filesystem::path& file, int depth);

    std::vector<std::string> _options;
    std::vector<Line> _lines;
};

} // namespace Korvel::Drive
