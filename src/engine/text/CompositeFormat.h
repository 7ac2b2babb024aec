#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// A composite format is malformed, or asks for an argument that was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number or text that fills a placeholder.
struct FormatArgument {
    FormatArgument(std::integral auto number) : Value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : Value(number) {}
    FormatArgument(double number) : Value(number) {}
    FormatArgument(std::string text) : Value(std::move(text)) {}
    FormatArgument(std::string_view text) : Value(std::string(text)) {}
    FormatArgument(const char* text) : Value(std::string(text)) {}

    std::variant<std::int64_t, float, double, std::string> Value;
};

/// How a language writes the point before a number's decimals and the marks between its groups of thousands.
struct NumberMarks {
    std::string Decimal = ".";
    std::string Group = ",";
};

/// Fills the placeholders of a composite format: {0}, {1:D2}, {0,5}; doubled braces stand for themselves. Numbers take
/// the specifiers D, F and N with a count of digits, and patterns such as "00", "0.##" and "#,0", and are written with
/// the given marks. Throws FormatError.
std::string FormatComposite(const NumberMarks& marks, std::string_view format,
                            std::span<const FormatArgument> arguments);

template <std::convertible_to<FormatArgument>... Arguments>
std::string FormatComposite(const NumberMarks& marks, std::string_view format, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatComposite(marks, format, std::span<const FormatArgument>(list.begin(), list.size()));
}

/// The same with the marks of keys, records and logs: a point and commas.
std::string FormatComposite(std::string_view format, std::span<const FormatArgument> arguments);

template <std::convertible_to<FormatArgument>... Arguments>
std::string FormatComposite(std::string_view format, const Arguments&... arguments) {
    return FormatComposite(NumberMarks(), format, arguments...);
}

} // namespace Korvel::Engine
