#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

struct _PangoLayoutLine;

namespace Korvel::Engine {

/// A text that has been shaped, wrapped, shrunk and aligned in a box. Positions are in canvas units from the middle of
/// the box. Equal texts share one layout, which never changes and knows nothing of the style's colours.
class TextLayout {
public:
    /// Everything is shaped at this size and then scaled, because each new size costs a search through the fonts.
    static constexpr float ShapingSize = 64;
    /// In font sizes: the height of an inline picture, and of the middle of a capital letter above the baseline.
    static constexpr float PictureHeight = 1.15f;
    static constexpr float CapitalMiddle = 0.35f;

    struct Paragraph : Markup::Paragraph {
        GObjectPointer<_PangoLayout> Shaped;
        /// How much of the text lies before it.
        std::size_t BytesBefore = 0;
        int CharactersBefore = 0;
    };
    struct Line {
        const Paragraph* Source = nullptr;
        _PangoLayoutLine* Shaped = nullptr;
        /// The left end of the baseline.
        Vector2 Origin;
        float Width = 0;
    };

    /// Throws AssetError for an inline picture that does not exist.
    static std::shared_ptr<const TextLayout> Of(const std::string& text, const TextStyle& style, Vector2 box);
    /// The box that a text needs at its full size: on unbroken lines, or wrapped to a width.
    static Vector2 Measure(const std::string& text, const TextStyle& style, std::optional<float> width = {});

    /// The text itself if it fits on one line of that width at the style's smallest size, or else as many of its first
    /// characters as leave room for an ellipsis after them.
    static std::string Shorten(const std::string& text, const TextStyle& style, float width);
    /// The same for a text wrapped to the box's width at the style's size, which must not grow past the box's height.
    static std::string Shorten(const std::string& text, const TextStyle& style, Vector2 box);

    TextLayout(const std::string& text, const TextStyle& style, Vector2 box);

    Vector2 Box() const { return _box; }
    const std::string& Language() const { return _language; }
    /// The same for layouts that look the same.
    std::size_t Key() const { return _key; }

    float FontSize() const { return _fontSize; }
    const std::vector<Line>& Lines() const { return _lines; }
    /// What the lines cover, which may reach beyond the box.
    const Rect& Bounds() const { return _bounds; }
    /// Whether the lines hold within the box, at a size no smaller than the style allows and with every word whole.
    bool Fits() const { return _fits; }

    /// What each line holds, marks between phrases included; a line that ends its paragraph ends in a line break.
    std::vector<std::string> LineTexts() const;

    Rect CaretAt(std::size_t offset) const;
    std::size_t OffsetAt(Vector2 point) const;

private:
    /// Breaks the paragraphs into lines at a size, and tells whether they fit the box with every word whole.
    bool Break(const TextStyle& style, float fontSize, bool maySplitWords, bool mayWrap);
    /// Finds the largest size from `smallest` to `largest` at which the text fits, and leaves it set at that size.
    static bool Shrink(float smallest, float largest, const std::function<bool(float)>& fitsAt);
    void Align(const TextStyle& style);
    float FromShaped(int length) const;

    Vector2 _box;
    std::string _language;
    std::size_t _key;
    std::vector<Paragraph> _paragraphs;
    std::vector<Line> _lines;
    float _fontSize = 0;
    bool _fits = false;
    /// Of all lines with their margins.
    Vector2 _size;
    Rect _bounds;
};

} // namespace Korvel::Engine
