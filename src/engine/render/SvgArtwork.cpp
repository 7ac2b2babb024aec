/*
 * Turns an SVG asset into artwork that librsvg draws on a cairo context. FromSvg reads only the
 * root tag, for the natural size and the nine-slice border, and the artwork keeps the asset's name
 * rather than its text. Drawing reads and parses the text again and renders it into a viewport of
 * the natural size, so the context's matrix decides the resolution. Malformed input found at
 * either stage ends in an AssetError.
 */
#include "engine/render/Artwork.h"

#include <cctype>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "engine/core/Assets.h"
#include "engine/render/Fonts.h"

namespace Korvel::Engine {

namespace {

[[noreturn]] void ThrowMalformed(std::string_view asset, std::string_view reason) {
    throw AssetError(fmt::format("The asset {} is malformed: {}", asset, reason));
}

/// The numbers in an attribute of an opening tag; none if it is absent.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string opening = fmt::format("{}=", attribute);
    std::size_t at = tag.find(opening);
    // Whitespace must come before the name, or "stroke-width=" would pass for "width=". The tag
    // starts with "<svg", so no match lies at index 0 and at - 1 stays in range.
    while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1])))
        at = tag.find(opening, at + 1);
    if (at == tag.npos)
        return {};

    // Reading stops by itself at the closing quote or at a unit.
    std::istringstream value{std::string(tag.substr(std::min(at + opening.size() + 1, tag.size())))};
    std::vector<float> numbers;
    for (float number = 0; value >> number;)
        numbers.push_back(number);
    return numbers;
}

class SvgArtwork final : public Artwork {
public:
    SvgArtwork(std::string asset, Vector2 size, Insets border) : Artwork(size, border), _asset(std::move(asset)) {}

    /// Each drawing parses a document of its own, and shares nothing with another.
    std::function<Bitmap()> RasterizeElsewhere(Vector2 pixels) const override {
        // The text is read here, on the calling thread. The closure holds copies and calls a
        // static method, so it does not need this object to outlive it.
        return [asset = _asset, size = Size(), pixels, text = Assets::ReadText(_asset)] {
            return RasterizeWith(pixels, size, [&](Cairo& cairo) { Render(cairo, asset, size, text); });
        };
    }

private:
    void Draw(Cairo& cairo) const override {
        cairo_matrix_t matrix;
        cairo_get_matrix(&cairo, &matrix);
        if (matrix.xy == 0 && matrix.xx > 0 && matrix.yy > 0)
            return DrawUpright(cairo);

        // Under a turned context librsvg sizes its translucent groups wrongly, so a finer picture is turned instead.
        Bitmap upright = Rasterize(Size() * static_cast<float>(2 * std::hypot(matrix.xx, matrix.yx)));
        // At a quarter turn and 1.5 times the size, xx is 0 and yx is 1.5, so art of 100 by 50 is
        // rasterised at 300 by 150 and scaled back by a third.
        cairo_save(&cairo);
        cairo_scale(&cairo, Size().X / upright.Width(), Size().Y / upright.Height());
        cairo_set_source_surface(&cairo, cairo_get_target(upright.Draw().get()), 0, 0);
        cairo_paint(&cairo);
        cairo_restore(&cairo);
    }

    void DrawUpright(Cairo& cairo) const {
        // The parsed document is not kept: it can outweigh the picture, which is drawn only a few times.
        Render(cairo, _asset, Size(), Assets::ReadText(_asset));
    }

    static void Render(Cairo& cairo, const std::string& asset, Vector2 size, const std::string& text) {
        GError* error = nullptr;
        const GObjectPointer<RsvgHandle> document(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        const RsvgRectangle viewport{0, 0, size.X, size.Y};
        if (document)
            rsvg_handle_render_document(document.get(), &cairo, &viewport, &error);
        // Catches a failed parse and a failed drawing alike. The message is copied first, since
        // freeing the error frees it too.
        if (error) {
            const std::string reason = error->message;
            g_error_free(error);
            ThrowMalformed(asset, reason.substr(0, reason.find('\n')));
        }
    }

    std::string _asset;
};

} // namespace

std::unique_ptr<Artwork> Artwork::FromSvg(const std::string& asset) {
    return FromSvg(asset, Assets::ReadText(asset));
}

std::unique_ptr<Artwork> Artwork::FromSvg(const std::string& asset, std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == text.npos)
        ThrowMalformed(asset, "it has no svg element");
    // Stopping at the first ">" keeps the attributes of inner elements out. Without one, the count
    // exceeds what is left and substr takes the rest.
    const std::string_view root = text.substr(start, text.find('>', start) - start);

    const std::vector<float> width = NumbersOf(root, "width");
    const std::vector<float> height = NumbersOf(root, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0)
        ThrowMalformed(asset, "its svg element needs a width and a height");

    const std::vector<float> border = NumbersOf(root, "data-border");
    if (!border.empty() && border.size() != 4)
        ThrowMalformed(asset, "its data-border needs four numbers");
    return std::make_unique<SvgArtwork>(asset, Vector2{width[0], height[0]},
                                        border.empty() ? Insets{} : Insets{border[0], border[1], border[2], border[3]});
}

} // namespace Korvel::Engine
