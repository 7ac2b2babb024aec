/*
 * Connects the typed templates of ISerializer to JSON text, with a Json tree as the go-between.
 */
#include "framework/serialization/JsonSerializer.h"

#include <nlohmann/json.hpp>

#include "framework/json/JsonText.h"

namespace Korvel::Serialization {

std::string JsonSerializer::Write(const std::function<void(Json&, const JsonSerializerSettings&)>& fill) const {
    // Starts as null, and stays so if the callback writes nothing, as for an empty pointer.
    Json json;
    fill(json, _settings);
    return JsonText::Write(json);
}

bool JsonSerializer::Read(std::string_view text, const std::function<void(const Json&)>& take) const {
    if (text.empty())
        return false;
    const Json json = JsonText::Parse(text);
    if (json.is_null())
        return false;
    // The tree dies on return, so the callback must not keep references into it.
    take(json);
    return true;
}

} // namespace Korvel::Serialization
