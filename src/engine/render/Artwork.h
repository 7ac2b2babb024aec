#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Korvel::Engine {

/// What a sprite's name stands for: a picture that can be rasterised at any size.
class Artwork {
public:
    /// The side of the square that emoji and layered sprites fill.
    static constexpr float IconSide = 128;

    /// One picture of a layered sprite. The offset is in fractions of the square, and a scale of 1 fits the square.
    struct Layer {
        const Artwork* Art = nullptr;
        Vector2 Offset;
        float Scale = 1;
        float Degrees = 0;
    };

    /// Reads only the root element; the drawing is parsed when it is first needed. Throws AssetError.
    static std::unique_ptr<Artwork> FromSvg(const std::string& asset);
    /// The same from the asset's text as read, which any thread may do.
    static std::unique_ptr<Artwork> FromSvg(const std::string& asset, std::string_view text);
    /// Null unless the text is a single glyph of the emoji font.
    static std::unique_ptr<Artwork> FromEmoji(const std::string& emoji);
    /// Has the emoji font found now, which the first emoji looked up would otherwise wait for.
    static void FindEmojiFont();
    static std::unique_ptr<Artwork> FromLayers(std::vector<Layer> layers);

    virtual ~Artwork() = default;

    Vector2 Size() const { return _size; }
    const Insets& Border() const { return _border; }

    Bitmap Rasterize(Vector2 pixels) const;
    /// A rasterisation that another thread may run, even while this one draws the same art, since what it needs of the
    /// assets is read at once. Empty for art that only this thread can rasterise.
    virtual std::function<Bitmap()> RasterizeElsewhere(Vector2 pixels) const;
    /// Draws the picture as large as fits a square around the context's origin.
    void DrawFitted(Cairo& cairo, float side) const;

protected:
    explicit Artwork(Vector2 size, Insets border = {}) : _size(size), _border(border) {}

    /// A bitmap of that many pixels, drawn on by a context that is scaled to the natural size.
    static Bitmap RasterizeWith(Vector2 pixels, Vector2 natural, const std::function<void(Cairo&)>& draw);

    /// Draws at the natural size, from the context's origin to the right and downwards.
    virtual void Draw(Cairo& cairo) const = 0;

private:
    Vector2 _size;
    Insets _border;
};

} // namespace Korvel::Engine
