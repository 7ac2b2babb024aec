#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

/// Rich text. The tags are <b>, <br>, <color=green> or <color=#FD0> (3, 4, 6 or 8 digits), <indent=10%> or
/// <indent=40>, and <sprite name="🍳"> or <sprite=🍳>. A tag that is never closed lasts to the end, a closing tag with
/// nothing to close is dropped, and whatever is not a tag is shown as it stands.
namespace Korvel::Engine::Markup {

/// A stretch of a paragraph that looks the same throughout.
struct Span {
    /// In bytes of the paragraph's text.
    std::size_t Begin = 0;
    std::size_t End = 0;
    bool IsBold = false;
    std::optional<Engine::Color> Color;
    /// An inline picture, which takes the place of the span's one character.
    Sprite Picture;
};

/// A left margin: a share of the width of the text's box, or canvas units.
struct Indent {
    float Share = 0;
    float Units = 0;
};

/// What lies between two line breaks.
struct Paragraph {
    std::string Text;
    std::vector<Span> Spans;
    /// The one in force at the first character.
    Indent Margin;

    int CharacterCount() const;
};

/// There is always at least one paragraph. Bytes that are not UTF-8 become replacement characters.
std::vector<Paragraph> Parse(std::string_view text, bool isRich = true);

/// The text without its tags and pictures.
std::string Strip(std::string_view text);

} // namespace Korvel::Engine::Markup
