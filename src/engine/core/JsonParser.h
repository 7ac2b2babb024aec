#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/Json.h"

namespace Korvel::Engine {

/// Text that is not JSON, or JSON nested deeper than the game will walk. The message says which.
class MalformedJson : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one way from JSON text to a tree, for whatever the game reads: records, answers, tables and the backend's file.
namespace JsonParser {

/// Deeper nesting is refused, which is what allows everything else to walk a tree recursively. Nothing that the game
/// writes comes near it.
inline constexpr int MaxDepth = 128;

/// Throws MalformedJson, whatever is wrong with the text.
Json Parse(std::string_view text);

/// A discarded tree, which `is_discarded()` tells, for text that Parse would refuse.
Json ParseOrDiscard(std::string_view text);

} // namespace JsonParser

} // namespace Korvel::Engine
