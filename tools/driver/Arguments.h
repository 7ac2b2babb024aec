#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvel::Drive {

/// A line of the script is wrong, or what it checks does not hold.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line, taken from left to right. Asking for one that is missing or malformed throws ScriptError.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    /// Takes these words if they come next.
    bool Accept(std::string_view words);

    std::string Word();
    double Number();
    double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
    /// "on" or "off".
    bool Switch();
    /// All that is left, spaces included.
    std::string Rest();
    void ExpectEnd() const;

private:
    void Advance(std::size_t count);

    std::string_view _rest;
};

} // namespace Korvel::Drive
