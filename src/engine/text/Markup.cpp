/*
 * Turns marked-up text into paragraphs of styled spans. Parse first repairs the UTF-8, then a
 * Parser used once walks the text from the front, taking a line break, a carriage return, a tag or
 * a run of words at each step. Tags change the stacks of colors and indents and the bold depth,
 * and Append stamps the current state on each new span. That state outlives a paragraph, so a
 * style runs on over line breaks. Strip builds on the same parse.
 */
#include "engine/text/Markup.h"

#include <array>
#include <charconv>

#include <glib.h>

namespace Korvel::Engine::Markup {

namespace {

constexpr std::string_view PicturePlaceholder = "\uFFFC";

// The names must be in lower case, as ParseColor compares them with the lowered value.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 10> NamedColors{{{"black", 0x000000},
                                                                                  {"blue", 0x0000ff},
                                                                                  {"gray", 0x808080},
                                                                                  {"green", 0x00ff00},
                                                                                  {"grey", 0x808080},
                                                                                  {"orange", 0xff8000},
                                                                                  {"purple", 0xa020f0},
                                                                                  {"red", 0xff0000},
                                                                                  {"white", 0xffffff},
                                                                                  {"yellow", 0xffff00}}};

// Changes ASCII letters only, so the bytes of other UTF-8 characters stay intact.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), g_ascii_tolower);
    return lowered;
}

std::string_view Unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : NamedColors) {
        if (name == Lowered(value))
            return Color::Hex(rgb);
    }
    if (!value.starts_with('#'))
        return std::nullopt;

    // Three or four digits are doubled, and a missing alpha is filled in as opaque: #FD0 becomes
    // FFDD00ff.
    std::string digits;
    for (const char digit : value.substr(1))
        digits.append(value.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight digits just fit 32 bits, and the check of the end refuses any that are not
    // hexadecimal.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Color::Hex(rgba >> 8, (rgba & 0xff) / 255.0f);
}

std::optional<Indent> ParseIndent(std::string_view value) {
    float amount = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    // from_chars also reads inf and nan, which cannot serve as a margin.
    if (error != std::errc{} || !std::isfinite(amount))
        return std::nullopt;
    return value.ends_with('%') ? Indent{.Share = amount / 100} : Indent{.Units = amount};
}

// The result tells ApplyTag whether the value was understood; if not, the tag is shown as text.
template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value)
        stack.push_back(*value);
    return value.has_value();
}

template <class T>
void Pop(std::vector<T>& stack) {
    if (!stack.empty())
        stack.pop_back();
}

class Parser {
public:
    std::vector<Paragraph> Run(std::string_view text, bool isRich) && {
        while (!text.empty()) {
            // If another opening bracket comes before a closing one, this one starts no tag and is
            // plain text.
            const std::size_t close = isRich && text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (text.front() == '\n') {
                _paragraphs.emplace_back();
                text.remove_prefix(1);
            } else if (text.front() == '\r') {
                // Dropped, so that a carriage return with a line feed makes one break and not two.
                text.remove_prefix(1);
            } else if (close != text.npos && text[close] == '>' && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // Searching from 1 takes at least one byte, so a refused opening bracket becomes
                // text and the loop moves on.
                const std::string_view words = text.substr(0, text.find_first_of("<\r\n", 1));
                Append(words);
                text.remove_prefix(words.size());
            }
        }
        return std::move(_paragraphs);
    }

private:
    /// False for what is not a tag after all.
    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string name = Lowered(tag.substr(0, equals));
        const std::string_view value = equals == tag.npos ? std::string_view() : Unquoted(tag.substr(equals + 1));

        if (name == "color")
            return Push(_colors, ParseColor(value));
        if (name == "indent")
            return Push(_indents, ParseIndent(value));

        // The cut at the equals sign leaves "sprite name" as the name in the longer form.
        if ((name == "sprite" || name == "sprite name") && !value.empty())
            Append(PicturePlaceholder, value);
        else if (name == "br" || name == "br/")
            _paragraphs.emplace_back();
        else if (name == "b")
            ++_boldDepth;
        else if (name == "/b")
            _boldDepth = std::max(_boldDepth - 1, 0);
        else if (name == "/color")
            Pop(_colors);
        else if (name == "/indent")
            Pop(_indents);
        else
            return false;
        return true;
    }

    void Append(std::string_view words, Sprite picture = {}) {
        Paragraph& paragraph = _paragraphs.back();
        const std::size_t begin = paragraph.Text.size();
        // An indent opened after the first character waits for the next paragraph.
        if (begin == 0 && !_indents.empty())
            paragraph.Margin = _indents.back();
        paragraph.Text += words;
        // Spans follow each other without gaps: "a" and then a bold "bc" give 0 to 1 and 1 to 3.
        paragraph.Spans.push_back({.Begin = begin,
                                   .End = paragraph.Text.size(),
                                   .IsBold = _boldDepth > 0,
                                   .Color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                                   .Picture = std::move(picture)});
    }

    // Holds one empty paragraph from the start, as Append takes the last one unchecked.
    std::vector<Paragraph> _paragraphs{1};
    std::vector<Color> _colors;
    std::vector<Indent> _indents;
    // A depth and not a flag, so that closing an inner bold leaves the outer one on.
    int _boldDepth = 0;
};

} // namespace

// Counts code points and not bytes, so a picture's three-byte placeholder is one.
int Paragraph::CharacterCount() const {
    return static_cast<int>(g_utf8_strlen(Text.data(), Text.size()));
}

std::vector<Paragraph> Parse(std::string_view text, bool isRich) {
    // An empty view may hold a null pointer, which GLib refuses, hence the literal. The copy must
    // outlive Run, which reads it through views.
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(text.empty() ? "" : text.data(), text.size()), g_free);
    return Parser().Run(valid.get(), isRich);
}

std::string Strip(std::string_view text) {
    std::string plain;
    for (const Paragraph& paragraph : Parse(text)) {
        for (const Span& span : paragraph.Spans) {
            if (!span.Picture)
                plain.append(paragraph.Text, span.Begin, span.End - span.Begin);
        }
        plain += '\n';
    }
    // Every paragraph added a line break and there is at least one, so this takes off the surplus
    // last one.
    plain.pop_back();
    return plain;
}

} // namespace Korvel::Engine::Markup
