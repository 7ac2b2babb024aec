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

namespace {

/// The length of the well-formed UTF-8 sequence that `text` begins with, or 0.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF)
            return 0;
    }
    return length;
}

/// The text of a string as ToText writes it, where only quotes and backslashes need escaping; otherwise none. A poll of
/// the inbox answers megabytes of text inside a string, which the general writer takes several times as long over.
std::optional<std::string> QuotedPlainly(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + text.size() / 8 + 2);
    quoted += '"';
    // Plain bytes are those of ASCII from the space on; a byte of a longer sequence is checked below.
    const auto isPlain = [](char letter) {
        const auto byte = static_cast<unsigned char>(letter);
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t run = at;
        while (at < text.size() && isPlain(text[at]))
            ++at;
        quoted.append(text.substr(run, at - run));
        if (at == text.size())
            break;
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte == '"' || byte == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(byte);
            ++at;
        } else if (const std::size_t length = byte >= 0x80 ? SequenceLength(text.substr(at)) : 0) {
            quoted.append(text.substr(at, length));
            at += length;
        } else {
            return std::nullopt;
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace

std::string ToText(const Json& json) {
    if (json.is_string()) {
        if (std::optional<std::string> quoted = QuotedPlainly(json.get_ref<const std::string&>()))
            return std::move(*quoted);
    }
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
