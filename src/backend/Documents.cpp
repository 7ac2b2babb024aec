#include "backend/Documents.h"

#include <charconv>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonParser.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace Korvel::Backend {

namespace {

thread_local std::optional<Sender> carriedOut;

} // namespace

Json ParseObject(std::string_view text, std::string_view what) {
    Json json = JsonParser::ParseOrDiscard(text);
    if (!json.is_object())
        throw RequestError(fmt::format("{} is not a JSON object", what));
    return json;
}

std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::int64_t> ReadInteger(const std::optional<std::string>& text, std::string_view what) {
    if (!text)
        return std::nullopt;
    std::int64_t number = 0;
    const char* end = text->data() + text->size();
    if (const auto [stop, error] = std::from_chars(text->data(), end, number); error == std::errc() && stop == end)
        return number;
    Log::Warning(fmt::format("The account file's {} is no whole number, and is left out: '{:.40}'", what, *text));
    return std::nullopt;
}

std::optional<Json> ReadStored(const std::string& text, std::string_view what) {
    try {
        return JsonParser::Parse(text);
    } catch (const MalformedJson& error) {
        Log::Warning(fmt::format("The account file's {} cannot be read, and is left out: {}", what, error.what()));
        return std::nullopt;
    }
}

std::string ToDateText(std::int64_t time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(static_cast<std::time_t>(time / 1000)));
}

Sender Sender::Now() {
    return {Time::UtcMilliseconds(), Device::Country()};
}

Sender CallSender() {
    return carriedOut ? *carriedOut : Sender::Now();
}

std::int64_t Now() {
    return carriedOut ? carriedOut->Time : Time::UtcMilliseconds();
}

CarryingOut::CarryingOut(Sender sender) {
    carriedOut = std::move(sender);
}

CarryingOut::~CarryingOut() {
    carriedOut.reset();
}

} // namespace Korvel::Backend
