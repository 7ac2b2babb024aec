#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

/// Where texts that may be far longer than anything shows them are cut as they are read: a text that is the value of a
/// member with one of these names, in any case, keeps at most `Bytes` bytes, whole characters, and ends with an
/// ellipsis where it has been cut. The rest of it is checked, but not kept.
struct Cut {
    std::vector<std::string> Members;
    std::size_t Bytes = 0;
};

/// Parse, with the texts that `cut` names cut. Where any has been cut, `written` (if given) is set to the text with
/// those cut, which reads as the tree does; otherwise it is left as it was.
Json Parse(std::string_view text, const Cut& cut, std::string* written = nullptr);

/// A discarded tree, which `is_discarded()` tells, for text that Parse would refuse.
Json ParseOrDiscard(std::string_view text);

} // namespace JsonParser

} // namespace Korvel::Engine
