#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Korvel::Engine {

class TextLayout;

/// A label set in its node's rectangle. The tags of rich text are listed in engine/text/Markup.h. The tint multiplies
/// everything, outline and emoji too; SetColor changes the letters alone.
class Text : public Graphic, public ILayoutElement {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}) : _text(std::move(text)), _style(style) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// What the player reads: the text without its tags and without the marks that say where a line may end.
    std::string PlainText() const;
    /// What each line holds as laid out, marks included; the last line of each paragraph ends in a line break.
    std::vector<std::string> LineTexts() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    Color GetColor() const { return _style.Color; }
    void SetColor(Color color);
    void SetRich(bool isRich);
    /// The size shown, which is less than the style's once the text has shrunk to fit.
    float FontSize() const;
    /// Whether the text shows whole in the rectangle, no smaller than the style allows and with no word broken.
    bool Fits() const;

    /// Shows only the first characters, each where it will be in the whole text. Nothing means all of them.
    std::optional<int> VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(std::optional<int> count);
    int CharacterCount() const;

    /// For editing plain text: the caret before a byte, as a line of no width in local space, and the nearest byte.
    Rect CaretAt(std::size_t offset) const;
    std::size_t OffsetAt(Vector2 localPoint) const;

    std::optional<float> PreferredWidth() const override;
    std::optional<float> PreferredHeight(float width) const override;

    void Draw(Painter& painter, const DrawState& state) override;

private:
    const TextLayout& Laid() const;
    void Invalidate();

    std::string _text;
    TextStyle _style;
    std::optional<int> _visibleCharacters;
    /// Made when first needed, so that a label nobody measures or draws costs nothing.
    mutable std::shared_ptr<const TextLayout> _layout;
};

} // namespace Korvel::Engine
