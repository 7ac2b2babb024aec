#include "engine/render/Artwork.h"

#include <algorithm>
#include <numbers>

#include <cairo.h>

namespace Korvel::Engine {

namespace {

class LayeredArtwork final : public Artwork {
public:
    explicit LayeredArtwork(std::vector<Layer> layers) : Artwork({IconSide, IconSide}), _layers(std::move(layers)) {}

    bool RasterizesAnywhere() const override {
        return std::ranges::all_of(_layers, [](const Layer& layer) { return layer.Art->RasterizesAnywhere(); });
    }

private:
    void Draw(Cairo& cairo) const override {
        for (const Layer& layer : _layers) {
            cairo_save(&cairo);
            cairo_translate(&cairo, (0.5 + layer.Offset.X) * IconSide, (0.5 - layer.Offset.Y) * IconSide);
            cairo_rotate(&cairo, -layer.Degrees * std::numbers::pi / 180);
            layer.Art->DrawFitted(cairo, layer.Scale * IconSide);
            cairo_restore(&cairo);
        }
    }

    std::vector<Layer> _layers;
};

int ToPixels(float length) {
    return std::clamp(RoundToInt(length), 1, Bitmap::LongestSide);
}

} // namespace

std::unique_ptr<Artwork> Artwork::FromLayers(std::vector<Layer> layers) {
    return std::make_unique<LayeredArtwork>(std::move(layers));
}

Bitmap Artwork::Rasterize(Vector2 pixels) const {
    Bitmap bitmap(ToPixels(pixels.X), ToPixels(pixels.Y));
    const auto cairo = bitmap.Draw();
    cairo_scale(cairo.get(), bitmap.Width() / double{_size.X}, bitmap.Height() / double{_size.Y});
    Draw(*cairo);
    return bitmap;
}

void Artwork::DrawFitted(Cairo& cairo, float side) const {
    // A context that has been scaled by zero never draws again.
    if (side == 0)
        return;
    const double scale = side / std::max(_size.X, _size.Y);
    cairo_save(&cairo);
    cairo_scale(&cairo, scale, scale);
    cairo_translate(&cairo, -_size.X / 2, -_size.Y / 2);
    Draw(cairo);
    cairo_restore(&cairo);
}

} // namespace Korvel::Engine
