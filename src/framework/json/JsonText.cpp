#include "framework/json/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonParser.h"

namespace Korvel::JsonText {

namespace {

std::string Literal(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Whether the library writes a text as it stands between its quotes: printable ASCII without a quote or a backslash,
/// as keys, IDs and most texts are.
bool IsPlain(std::string_view text) {
    return std::ranges::all_of(
        text, [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; });
}

/// A text as the library writes it.
void AppendText(std::string& text, const std::string& value) {
    if (IsPlain(value))
        text.append(1, '"').append(value).append(1, '"');
    else
        text += Literal(value);
}

/// The library's writing of a value costs some hundreds of nanoseconds for each, which a list of thousands feels:
/// texts, whole numbers and flags are written here as it writes them.
void Append(std::string& text, const Json& value) {
    if (value.is_structured()) {
        text += value.is_object() ? '{' : '[';
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if (entry != value.begin())
                text += ',';
            if (value.is_object()) {
                AppendText(text, entry.key());
                text += ':';
            }
            Append(text, *entry);
        }
        text += value.is_object() ? '}' : ']';
    } else if (value.is_string()) {
        AppendText(text, value.get_ref<const std::string&>());
    } else if (value.is_number_unsigned()) {
        fmt::format_to(std::back_inserter(text), "{}", value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        fmt::format_to(std::back_inserter(text), "{}", value.get<std::int64_t>());
    } else if (value.is_boolean()) {
        text += value.get<bool>() ? "true" : "false";
    } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
        // Adding zero turns -0 into 0.
        text += fmt::format("{}", value.get<double>() + 0.0);
    } else {
        text += Literal(value);
    }
}

} // namespace

Json Parse(std::string_view text) {
    return Parse(text, {});
}

Json Parse(std::string_view text, const JsonParser::Cut& cut, std::string* written) {
    try {
        return JsonParser::Parse(text, cut, written);
    } catch (const MalformedJson& error) {
        throw JsonError(error.what());
    }
}

std::string Write(const Json& tree) {
    std::string text;
    Append(text, tree);
    return text;
}

double Widen(float number) {
    const auto digits = fmt::format("{}", number);
    double wide = number;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

} // namespace Korvel::JsonText
