#include "widgets/texts/ForeignText.h"

#include <functional>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace Korvel::Merge::ForeignText {

namespace {

/// Enough bytes for the title of a row at the first try.
constexpr std::size_t FirstPiece = 256;

/// Cleans and shortens ever longer pieces of the text, until one has been cut, which is then the shortened whole text,
/// or until the piece is all of the text.
std::string Fitted(std::string_view text, std::string (*clean)(std::string_view),
                   const std::function<std::string(const std::string&)>& shorten) {
    for (std::size_t bytes = FirstPiece;; bytes *= 4) {
        const bool isWhole = bytes >= text.size();
        // A character cut through at the end of a piece is left out by the cleaning.
        const std::string piece = clean(isWhole ? text : text.substr(0, bytes));
        std::string shown = shorten(piece);
        if (isWhole || shown != piece)
            return shown;
    }
}

} // namespace

void ShowLine(Engine::Text& label, std::string_view text) {
    const float width = label.GetNode().Size().X;
    label.SetText(Fitted(text, &Engine::Utf8::OneLine, [&](const std::string& piece) {
        return Engine::TextLayout::Shorten(piece, label.Style(), width);
    }));
}

void ShowParagraph(Engine::Text& label, std::string_view text, float height) {
    const Vector2 box{label.GetNode().Size().X, height};
    label.SetText(Fitted(text, &Engine::Utf8::Printable, [&](const std::string& piece) {
        return Engine::TextLayout::Shorten(piece, label.Style(), box);
    }));
}

} // namespace Korvel::Merge::ForeignText
