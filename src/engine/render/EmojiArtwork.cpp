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

void Artwork::FindEmojiFont() {
    Fonts::Find(Fonts::EmojiFamily, NativeFontSize);
}

std::unique_ptr<Artwork> Artwork::FromEmoji(const std::string& emoji) {
    const bool isAscii = std::ranges::all_of(emoji, [](unsigned char byte) { return byte < 0x80; });
    if (isAscii || !g_utf8_validate(emoji.c_str(), -1, nullptr))
        return nullptr;

    GObjectPointer<PangoLayout> glyph = Fonts::NewLayout(Fonts::EmojiFamily, NativeFontSize);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_fallback_new(false));
    pango_layout_set_attributes(glyph.get(), attributes);
    pango_layout_set_text(glyph.get(), emoji.c_str(), -1);

    // Shaped here, as the layout would be, for the glyphs and their advances alone: the layout would also measure each
    // glyph's bitmap, which costs a third of a millisecond an emoji, and a screen may name a hundred it does not show.
    PangoAttrList* shaping = pango_attr_list_copy(attributes);
    pango_attr_list_unref(attributes);
    pango_attr_list_insert_before(shaping, pango_attr_font_desc_new(pango_layout_get_font_description(glyph.get())));
    GList* items = pango_itemize(pango_layout_get_context(glyph.get()), emoji.c_str(), 0,
                                 static_cast<int>(emoji.size()), shaping, nullptr);
    pango_attr_list_unref(shaping);
    PangoGlyphString* glyphs = pango_glyph_string_new();
    bool isKnown = true;
    int width = 0;
    for (GList* entry = items; entry; entry = entry->next) {
        auto* item = static_cast<PangoItem*>(entry->data);
        pango_shape_item(item, emoji.c_str(), static_cast<int>(emoji.size()), nullptr, glyphs, PANGO_SHAPE_NONE);
        for (int index = 0; index < glyphs->num_glyphs; ++index)
            isKnown = isKnown && !(glyphs->glyphs[index].glyph & PANGO_GLYPH_UNKNOWN_FLAG);
        width += pango_glyph_string_get_width(glyphs);
    }
    pango_glyph_string_free(glyphs);
    g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
    width = PANGO_PIXELS_CEIL(width);
    if (!isKnown || width < IconSide || width >= 2 * IconSide)
        return nullptr;
    return std::make_unique<EmojiArtwork>(std::move(glyph));
}

} // namespace Korvel::Engine
