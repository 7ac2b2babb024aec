#pragma once

#include <string_view>

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

/// Shows what was written outside the game, as a message's title or body, without letting it break the label: it may
/// hold characters that draw as boxes or turn the text around, and may be far longer than any label. Only as much of it
/// is read and measured as could show.
namespace ForeignText {

/// On one line as wide as the label, cut with an ellipsis where the label ends.
void ShowLine(Engine::Text& label, std::string_view text);
/// Wrapped to the label's width with its own line breaks, and cut with an ellipsis where it would grow past `height`.
void ShowParagraph(Engine::Text& label, std::string_view text, float height);

} // namespace ForeignText

} // namespace Korvel::Merge
