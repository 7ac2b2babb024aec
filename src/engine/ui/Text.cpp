/*
 * Holds a string and its style, and lays them out when a result is first needed. Changes that
 * affect the shape go through Invalidate, which drops the cached layout, while colour and the
 * number of visible characters just ask for a redraw. Drawing, carets and hit offsets share the
 * layout from Laid.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/text/Markup.h"
#include "engine/text/PhraseMarks.h"
#include "engine/text/StringTables.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainting.h"

namespace Korvel::Engine {

void Text::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    Invalidate();
}

std::string Text::PlainText() const {
    return PhraseMarks::Without(_style.Rich ? Markup::Strip(_text) : _text);
}

std::vector<std::string> Text::LineTexts() const {
    return _text.empty() ? std::vector<std::string>{} : Laid().LineTexts();
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(_style, style) != style)
        Invalidate();
}

void Text::SetColor(Color color) {
    // The style is handed over at each drawing, so a new colour needs no new layout.
    if (std::exchange(_style.Color, color) != color)
        RequestRedraw();
}

void Text::SetRich(bool isRich) {
    if (std::exchange(_style.Rich, isRich) != isRich)
        Invalidate();
}

float Text::FontSize() const {
    return _style.MinSize > 0 ? Laid().FontSize() : _style.Size;
}

bool Text::Fits() const {
    return _text.empty() || Laid().Fits();
}

void Text::SetVisibleCharacters(std::optional<int> count) {
    if (std::exchange(_visibleCharacters, count) != count)
        RequestRedraw();
}

int Text::CharacterCount() const {
    int count = 0;
    for (const Markup::Paragraph& paragraph : Markup::Parse(_text, _style.Rich))
        count += paragraph.CharacterCount();
    return count;
}

Rect Text::CaretAt(std::size_t offset) const {
    const Rect caret = Laid().CaretAt(offset);
    // The layout counts from the centre of its box, the node from its own origin; OffsetAt makes
    // the opposite shift.
    const Vector2 center = GetNode().LocalRect().Center();
    return {caret.Min + center, caret.Max + center};
}

std::size_t Text::OffsetAt(Vector2 localPoint) const {
    return Laid().OffsetAt(localPoint - GetNode().LocalRect().Center());
}

std::optional<float> Text::PreferredWidth() const {
    // Measured apart from the cached layout, which is bound to the node's present size.
    return TextLayout::Measure(_text, _style).X;
}

std::optional<float> Text::PreferredHeight(float width) const {
    return TextLayout::Measure(_text, _style, width).Y;
}

void Text::Draw(Painter& painter, const DrawState& state) {
    if (!_text.empty())
        PaintText(painter, state, Laid(), _style, Tint(), _visibleCharacters);
}

const TextLayout& Text::Laid() const {
    const Vector2 box = GetNode().Size();
    // Text and style are not compared here, so whatever changes their shape must call Invalidate.
    // A returned reference lasts until the layout is next replaced or dropped.
    if (!_layout || _layout->Box() != box || _layout->Language() != StringTables::Language())
        _layout = TextLayout::Of(_text, _style, box);
    return *_layout;
}

void Text::Invalidate() {
    _layout.reset();
    // The setters also work before the component is on a node.
    if (HasNode())
        GetNode().InvalidateLayout();
    RequestRedraw();
}

} // namespace Korvel::Engine
