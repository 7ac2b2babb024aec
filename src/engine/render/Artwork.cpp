/*
 * Draws artwork with cairo, either into a bitmap of a given size or as a layer fitted into a
 * square. Both ways set up the context's scale and then call the virtual Draw, which works in the
 * art's natural size. Layered art draws its parts through DrawFitted, so layers can be nested.
 */
#include "engine/render/Artwork.h"

#include <numbers>

#include <cairo.h>

namespace Korvel::Engine {

namespace {

class LayeredArtwork final : public Artwork {
public:
    explicit LayeredArtwork(std::vector<Layer> layers) : Artwork({IconSide, IconSide}), _layers(std::move(layers)) {}

private:
    void Draw(Cairo& cairo) const override {
        for (const Layer& layer : _layers) {
            cairo_save(&cairo);
            // An offset of 0 is the centre of the square, and a positive Y goes up although
            // cairo's axis points down: (0.25, 0.25) lands at (96, 32) of 128.
            cairo_translate(&cairo, (0.5 + layer.Offset.X) * IconSide, (0.5 - layer.Offset.Y) * IconSide);
            // Cairo turns clockwise for positive angles here, so the minus makes positive degrees
            // turn anticlockwise.
            cairo_rotate(&cairo, -layer.Degrees * std::numbers::pi / 180);
            layer.Art->DrawFitted(cairo, layer.Scale * IconSide);
            cairo_restore(&cairo);
        }
    }

    // The layers only point to their art, which must outlive this object.
    std::vector<Layer> _layers;
};

int ToPixels(float length) {
    // A side that rounds to 0 still gets one pixel, so the bitmap is never empty.
    return std::clamp(RoundToInt(length), 1, Bitmap::LongestSide);
}

} // namespace

std::unique_ptr<Artwork> Artwork::FromLayers(std::vector<Layer> layers) {
    return std::make_unique<LayeredArtwork>(std::move(layers));
}

Bitmap Artwork::Rasterize(Vector2 pixels) const {
    return RasterizeWith(pixels, _size, [this](Cairo& cairo) { Draw(cairo); });
}

std::function<Bitmap()> Artwork::RasterizeElsewhere(Vector2) const {
    return {};
}

Bitmap Artwork::RasterizeWith(Vector2 pixels, Vector2 natural, const std::function<void(Cairo&)>& draw) {
    Bitmap bitmap(ToPixels(pixels.X), ToPixels(pixels.Y));
    const auto cairo = bitmap.Draw();
    // The scale comes from the bitmap's rounded and limited size, not from the size asked for, so
    // the picture fills it to the edge. Each axis has its own scale, so other proportions stretch
    // the picture.
    cairo_scale(cairo.get(), bitmap.Width() / double{natural.X}, bitmap.Height() / double{natural.Y});
    draw(*cairo);
    return bitmap;
}

void Artwork::DrawFitted(Cairo& cairo, float side) const {
    // A context that has been scaled by zero never draws again.
    if (side == 0)
        return;
    // The longer side decides: art of 200 by 100 in a square of 128 is scaled by 0.64 to 128 by
    // 64, and the shift by half its size centres it.
    const double scale = side / std::max(_size.X, _size.Y);
    cairo_save(&cairo);
    cairo_scale(&cairo, scale, scale);
    cairo_translate(&cairo, -_size.X / 2, -_size.Y / 2);
    Draw(cairo);
    cairo_restore(&cairo);
}

} // namespace Korvel::Engine
