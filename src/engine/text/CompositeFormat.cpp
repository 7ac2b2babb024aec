/*
 * Turns a format such as {0,5:F2} and its arguments into text. The scan copies plain characters
 * and hands the inside of each pair of braces to FillPlaceholder, which splits it into index,
 * width and specifier, formats the argument by its type and pads the result. A number's specifier
 * first becomes a NumberShape, so patterns and letter forms share one path to the digits. No state
 * is kept between calls.
 */
#include "engine/text/CompositeFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace Korvel::Engine {

namespace {

/// What a specifier asks of a number's digits.
struct NumberShape {
    int LeastWhole = 1;
    int LeastDecimals = 0;
    int MostDecimals = 0;
    bool IsGrouped = false;
};

// Skips leading spaces only; empty text, trailing characters and values too large for a short,
// such as 40000, give none.
std::optional<int> ParseInteger(std::string_view text) {
    while (text.starts_with(' '))
        text.remove_prefix(1);
    short value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional<int>(value) : std::nullopt;
}

/// What comes before and after the first separator.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

// A pattern is read by counting: "0.##" asks for one whole digit, no decimals at least and two at
// most.
NumberShape ParseSpecifier(std::string_view specifier) {
    if (specifier.find_first_not_of("0#,.") == specifier.npos) {
        const auto [whole, decimals] = SplitAt(specifier, '.');
        return {.LeastWhole = static_cast<int>(std::ranges::count(whole, '0')),
                .LeastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                .MostDecimals = static_cast<int>(decimals.size()),
                .IsGrouped = whole.find(',') != whole.npos};
    }
    const std::optional<int> digits = ParseInteger(specifier.substr(1));
    // A lone letter takes its default, two decimals for F and N or one digit for D; "F-1" and
    // unknown letters reach the throw.
    if (specifier.size() == 1 || digits.value_or(-1) >= 0) {
        const int decimals = digits.value_or(2);
        switch (specifier[0]) {
        case 'D':
        case 'd': return {.LeastWhole = std::max(digits.value_or(1), 1)};
        case 'F':
        case 'f': return {.LeastDecimals = decimals, .MostDecimals = decimals};
        case 'N':
        case 'n': return {.LeastDecimals = decimals, .MostDecimals = decimals, .IsGrouped = true};
        }
    }
    throw FormatError(fmt::format("\"{}\" is not a number format", specifier));
}

/// A long double holds every 64-bit integer exactly.
std::string FormatNumber(long double number, const NumberShape& shape, const NumberMarks& marks) {
    if (!std::isfinite(number))
        return fmt::format("{}", number);

    // Players expect a half to round up, which printing alone would not do.
    std::string digits = fmt::format("{:.0f}", std::round(std::abs(number) * std::pow(10.0L, shape.MostDecimals)));
    // Zero loses all its digits here, so -0.001 with two decimals gets no minus sign.
    digits.erase(0, digits.find_first_not_of('0'));
    const bool isNegative = number < 0 && !digits.empty();
    // The cut below needs at least MostDecimals digits: 0.05 under F2 is padded from 5 to 005,
    // then cut into 0 and 05.
    digits = fmt::format("{:0>{}}", digits, shape.LeastWhole + shape.MostDecimals);

    std::string whole = digits.substr(0, digits.size() - shape.MostDecimals);
    std::string decimals = digits.substr(whole.size());
    // 1.5 under "0.##" goes from 50 to 5 here, but under "0.00" it stays 50.
    while (std::ssize(decimals) > shape.LeastDecimals && decimals.back() == '0')
        decimals.pop_back();
    // Going from the right keeps the remaining positions valid: 1234567 gets a mark at 4, then at
    // 1. Stopping before 0 keeps 123 free of a leading mark.
    for (auto at = std::ssize(whole) - 3; shape.IsGrouped && at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), marks.Group);
    return fmt::format("{}{}{}{}", isNegative ? "-" : "", whole, decimals.empty() ? "" : marks.Decimal, decimals);
}

// Preferred to the template for strings, as it is no template itself; a specifier given for text
// is ignored.
std::string FormatValue(const std::string& text, std::string_view, const NumberMarks&) {
    return text;
}

template <class Number>
std::string FormatValue(Number number, std::string_view specifier, const NumberMarks& marks) {
    if (!specifier.empty())
        return FormatNumber(number, ParseSpecifier(specifier), marks);
    if constexpr (std::floating_point<Number>) {
        // The limit on significant digits makes 0.1f print as 0.1 and not as its longer binary
        // value.
        std::string text = fmt::format("{:.{}G}", number, std::same_as<Number, float> ? 7 : 15);
        if (const std::size_t point = text.find('.'); point != text.npos)
            text.replace(point, 1, marks.Decimal);
        return text;
    } else {
        return fmt::to_string(number);
    }
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments,
                            const NumberMarks& marks) {
    // The colon is split off first, so that the comma in {0:#,0} stays in the specifier and is not
    // taken for a width.
    const auto [position, specifier] = SplitAt(placeholder, ':');
    const auto [indexText, widthText] = SplitAt(position, ',');
    const std::optional<int> index = ParseInteger(indexText);
    // A missing width is 0 and pads nothing; a malformed one gives none and throws below.
    const std::optional<int> width = widthText.empty() ? 0 : ParseInteger(widthText);
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments))
        throw FormatError(fmt::format("There is no argument for the placeholder {{{}}}", placeholder));

    const std::string text =
        std::visit([specifier = specifier, &marks](const auto& value) { return FormatValue(value, specifier, marks); },
                   arguments[*index].Value);
    // A negative width aligns to the left.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string FormatComposite(const NumberMarks& marks, std::string_view format,
                            std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            result += character;
        } else if (format.substr(at + 1).starts_with(character)) {
            result += format[++at];
        } else {
            const std::size_t close = format.find('}', at);
            if (character == '}' || close == format.npos)
                throw FormatError(fmt::format("The braces of \"{}\" do not match", format));
            // The inserted text is not scanned again, so braces inside an argument stay as they
            // are.
            result += FillPlaceholder(format.substr(at + 1, close - at - 1), arguments, marks);
            at = close;
        }
    }
    return result;
}

std::string FormatComposite(std::string_view format, std::span<const FormatArgument> arguments) {
    return FormatComposite(NumberMarks(), format, arguments);
}

} // namespace Korvel::Engine
