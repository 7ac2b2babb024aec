#include "backend/Documents.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace Korvel::Backend {

Json ParseObject(std::string_view text, std::string_view what) {
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        throw RequestError(fmt::format("{} is not a JSON object", what));
    return json;
}

std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToDateText(std::int64_t time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(static_cast<std::time_t>(time / 1000)));
}

} // namespace Korvel::Backend
