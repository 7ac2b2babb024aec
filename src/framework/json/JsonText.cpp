#include "framework/json/JsonText.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonParser.h"

namespace Korvel::JsonText {

namespace {

std::string Literal(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Append(std::string& text, const Json& value) {
    if (value.is_structured()) {
        text += value.is_object() ? '{' : '[';
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            if (entry != value.begin())
                text += ',';
            if (value.is_object())
                text.append(Literal(entry.key())).append(":");
            Append(text, *entry);
        }
        text += value.is_object() ? '}' : ']';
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
