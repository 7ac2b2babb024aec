#include "engine/render/Artwork.h"

#include <pango/pangocairo.h>

#include "engine/render/Fonts.h"

namespace Korvel::Engine {

namespace {

// The font holds bitmaps of one size, each an icon with a margin on either side.
constexpr float NativeFontSize = 109;
constexpr int NativeMargin = 4;
constexpr int NativeBaseline = 101;

class EmojiArtwork final : public Artwork {
public:
    explicit EmojiArtwork(GObjectPointer<PangoLayout> glyph)
        : Artwork({IconSide, IconSide}), _glyph(std::move(glyph)) {}

private:
    void Draw(Cairo& cairo) const override {
        // Cairo turns and stretches an image far better than it does a bitmap glyph.
        Bitmap native(IconSide, IconSide);
        const auto source = native.Draw();
        cairo_move_to(source.get(), -NativeMargin, NativeBaseline);
        pango_cairo_show_layout_line(source.get(), pango_layout_get_line_readonly(_glyph.get(), 0));

        cairo_matrix_t matrix;
        cairo_get_matrix(&cairo, &matrix);
        const bool isEnlarged = std::hypot(matrix.xx, matrix.yx) > 1.1;
        cairo_save(&cairo);
        cairo_set_source_surface(&cairo, cairo_get_target(source.get()), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(&cairo), isEnlarged ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
        cairo_paint(&cairo);
        cairo_restore(&cairo);
    }

    GObjectPointer<PangoLayout> _glyph;
};

} // namespace

std::unique_ptr<Artwork> Artwork::FromEmoji(const std::string& emoji) {
    const bool isAscii = std::ranges::all_of(emoji, [](unsigned char byte) { return byte < 0x80; });
    if (isAscii || !g_utf8_validate(emoji.c_str(), -1, nullptr))
        return nullptr;

    GObjectPointer<PangoLayout> glyph = Fonts::NewLayout(Fonts::EmojiFamily, NativeFontSize);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_fallback_new(false));
    pango_layout_set_attributes(glyph.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(glyph.get(), emoji.c_str(), -1);

    int width = 0;
    pango_layout_get_pixel_size(glyph.get(), &width, nullptr);
    if (pango_layout_get_unknown_glyphs_count(glyph.get()) > 0 || width < IconSide || width >= 2 * IconSide)
        return nullptr;
    return std::make_unique<EmojiArtwork>(std::move(glyph));
}

} // namespace Korvel::Engine
