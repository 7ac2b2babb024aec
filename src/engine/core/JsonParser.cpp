#include "engine/core/JsonParser.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Korvel::Engine::JsonParser {

namespace {

/// Counts the brackets outside of texts before the library sees them, since its trees are freed and copied
/// recursively.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"')
            inString = !inString;
        else if (inString)
            i += letter == '\\';
        else if (letter == ']' || letter == '}')
            --depth;
        else if ((letter == '[' || letter == '{') && ++depth > MaxDepth)
            return true;
    }
    return false;
}

} // namespace

Json Parse(std::string_view text) {
    if (IsTooDeep(text))
        throw MalformedJson(fmt::format("Malformed JSON: nested more than {} deep.", MaxDepth));
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The library quotes the offending token, which may be as long as the text.
        throw MalformedJson(fmt::format("Malformed JSON: {}", std::string_view(error.what()).substr(0, 200)));
    }
}

Json ParseOrDiscard(std::string_view text) {
    if (IsTooDeep(text))
        return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

} // namespace Korvel::Engine::JsonParser
