#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/JsonParser.h"

namespace Korvel {

/// Text is not JSON, or JSON does not fit what it is read as.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one way between JSON text and trees.
namespace JsonText {

/// Throws JsonError, whatever is wrong with the text, and refuses nesting as deep as `JsonParser` does.
Json Parse(std::string_view text);
/// The same, with the texts of the members that `cut` names cut as `JsonParser` cuts them; `written`, if given, is set
/// to the text with those cut where any has been.
Json Parse(std::string_view text, const JsonParser::Cut& cut, std::string* written = nullptr);

/// Compact, in insertion order, and whole numbers without ".0", so that equal values always give equal texts.
std::string Write(const Json& tree);

/// The number to put in a tree so that 0.1f is written as 0.1 and not as 0.10000000149011612.
double Widen(float number);

} // namespace JsonText

} // namespace Korvel
