/*
 * Cuts a script line into words by shrinking a view of it from the left. Trailing blanks go in the
 * constructor and leading ones in Advance, so between calls the view is empty or starts with a
 * word. The view owns no text, so the line must outlive it.
 */
#include "driver/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace Korvel::Drive {

namespace {

constexpr std::string_view Blanks = " \t\r";

} // namespace

// For a line of blanks the search gives npos, and npos + 1 wraps to 0, which leaves an empty view.
Arguments::Arguments(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(Blanks) + 1)) {
    Advance(0);
}

// The words must end at a blank or at the line's end, so "tap" is not accepted from "tapping".
bool Arguments::Accept(std::string_view words) {
    if (!_rest.starts_with(words) || (_rest.size() > words.size() && Blanks.find(_rest[words.size()]) == Blanks.npos))
        return false;
    Advance(words.size());
    return true;
}

std::string Arguments::Word() {
    if (IsEmpty())
        throw ScriptError("an argument is missing");
    std::string word(_rest.substr(0, _rest.find_first_of(Blanks)));
    Advance(word.size());
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be read, so "5s" fails, and NaN needs the finite check because it is not
    // below zero.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number) || number < 0)
        throw ScriptError(fmt::format("\"{}\" is not a number of zero or more", word));
    return number;
}

bool Arguments::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off")
        throw ScriptError(fmt::format("\"{}\" is neither on nor off", word));
    return word == "on";
}

std::string Arguments::Rest() {
    return std::string(std::exchange(_rest, {}));
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty())
        throw ScriptError(fmt::format("\"{}\" is one argument too many", _rest));
}

void Arguments::Advance(std::size_t count) {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks, count), _rest.size()));
}

} // namespace Korvel::Drive
