/*
 * Paints a laid-out text as textured quads. The text is cut into horizontal strips, and a strip in
 * sight is drawn with Cairo and Pango into a bitmap unless the texture cache already has it. The
 * rasterizer gathers the glyph runs near its strip when it is constructed; Paint then lays down
 * shadow, outline, letters and pictures in that order and gives the bitmap away, so it serves
 * once. The tint goes on the quad and not into the cache key, so fading a text reuses its
 * textures.
 */
#include "engine/text/TextPainting.h"

#include <climits>

#include <pango/pangocairo.h>

#include "engine/render/Artwork.h"
#include "engine/render/Painter.h"
#include "engine/text/TextLayout.h"

namespace Korvel::Engine {

namespace {

/// In pixels. A long text is rasterised in strips, and only those in sight.
constexpr float StripHeight = 512;
/// In font sizes: how far accents and tails can reach beyond their lines.
constexpr float Overhang = 0.15f;

/// Glyphs of one font and one span, as far as they are revealed.
struct Run {
    PangoFont* Font = nullptr;
    // The struct is copied but its arrays still belong to the layout, so lowering the count here
    // hides glyphs without touching a layout that others share.
    PangoGlyphString Glyphs;
    Vector2 Origin;
    const Markup::Span* Span = nullptr;
};

bool IsEmojiFont(PangoFont* font) {
    PangoFontDescription* description = pango_font_describe(font);
    const bool isEmoji = g_strcmp0(pango_font_description_get_family(description), Fonts::EmojiFamily) == 0;
    pango_font_description_free(description);
    return isEmoji;
}

/// Paints the lines of a layout that touch an area on a bitmap of that area.
class Rasterizer {
public:
    Rasterizer(const TextLayout& layout, const TextStyle& style, const Rect& area, float pixelsPerUnit, int characters)
        : _style(style), _glyphScale(layout.FontSize() / TextLayout::ShapingSize),
          _bitmap(RoundToInt(area.Width() * pixelsPerUnit), RoundToInt(area.Height() * pixelsPerUnit)),
          _cairo(_bitmap.Draw()) {
        cairo_scale(_cairo.get(), pixelsPerUnit, pixelsPerUnit);
        // Cairo counts y downwards and the canvas upwards, so what is drawn negates its y, and
        // this puts the area's top left corner at the bitmap's origin.
        cairo_translate(_cairo.get(), -area.Min.X, area.Max.Y);
        cairo_set_line_join(_cairo.get(), CAIRO_LINE_JOIN_ROUND);
        const float reach = 2 * layout.FontSize() + style.Outline + std::abs(style.Shadow);
        for (const TextLayout::Line& line : layout.Lines()) {
            if (line.Origin.Y > area.Min.Y - reach && line.Origin.Y < area.Max.Y + reach)
                Collect(line, characters - line.Source->CharactersBefore);
        }
    }

    Bitmap Paint() && {
        if (_style.Shadow != 0) {
            // A wider and fainter copy around the shadow softens its edge.
            PaintBacking(_style.Shadow, _style.Outline + std::abs(_style.Shadow) / 3, _style.ShadowColor, 0.4f);
            PaintBacking(_style.Shadow, _style.Outline, _style.ShadowColor, 0.7f);
        }
        if (_style.Outline > 0)
            PaintBacking(0, _style.Outline, _style.OutlineColor, 1);
        for (Run& run : _letters) {
            // The style's own alpha is dropped because PaintText has it in the tint, and it would
            // count twice. A span's colour keeps its alpha.
            SetColor(run.Span->Color.value_or(_style.Color.WithAlpha(1)));
            Trace(run, 0);
            cairo_fill(_cairo.get());
        }
        for (Run& run : _pictures)
            PaintPicture(run);
        _cairo.reset();
        return std::move(_bitmap);
    }

private:
    void Collect(const TextLayout::Line& line, int characters) {
        const TextLayout::Paragraph& paragraph = *line.Source;
        const char* text = paragraph.Text.c_str();
        // The count is relative to this paragraph and may be negative: with 10 characters shown, a
        // paragraph that starts after 12 gets -2, which is clamped to 0.
        const auto revealedBytes =
            g_utf8_offset_to_pointer(text, std::clamp(characters, 0, paragraph.CharacterCount())) - text;

        Vector2 origin = line.Origin;
        for (GSList* item = line.Shaped->runs; item; item = item->next) {
            const auto& shaped = *static_cast<PangoGlyphItem*>(item->data);
            const std::size_t begin = shaped.item->offset;
            // The first span that ends after the run begins: of spans ending at bytes 5 and 9, a
            // run at byte 5 gets the second. Shaping ends runs at span borders, so one span is
            // enough.
            const auto span = std::ranges::upper_bound(paragraph.Spans, begin, {}, &Markup::Span::End);
            Run run{shaped.item->analysis.font, *shaped.glyphs, origin, &*span};
            origin.X += pango_glyph_string_get_width(shaped.glyphs) * _glyphScale / PANGO_SCALE;

            int& count = run.Glyphs.num_glyphs;
            // Cluster offsets count from the start of the item. For an item at byte 10 with
            // clusters 0, 1 and 2 and 12 bytes revealed, the last glyph goes and two stay.
            while (count > 0 && shaped.item->offset + run.Glyphs.log_clusters[count - 1] >= revealedBytes)
                --count;
            // Runs hidden by a transparent span have already advanced the origin, so they keep
            // their room. Emoji join the pictures and so get no outline or shadow.
            if (count > 0 && run.Font && span->Color.value_or(Color{}).A > 0)
                (span->Picture || IsEmojiFont(run.Font) ? _pictures : _letters).push_back(run);
        }
    }

    void SetColor(Color color) { cairo_set_source_rgba(_cairo.get(), color.R, color.G, color.B, color.A); }

    /// Moves the context to a run's origin and the size at which it was shaped, until it is restored.
    void Enter(const Run& run, float drop) {
        cairo_save(_cairo.get());
        cairo_translate(_cairo.get(), run.Origin.X, drop - run.Origin.Y);
        cairo_scale(_cairo.get(), _glyphScale, _glyphScale);
        cairo_move_to(_cairo.get(), 0, 0);
    }

    /// Letters are drawn as paths: ready-made glyphs land on whole pixels, which spaces small text unevenly.
    void Trace(Run& run, float drop) {
        Enter(run, drop);
        pango_cairo_glyph_string_path(_cairo.get(), run.Font, &run.Glyphs);
        // The path is not part of the state that is restored, so runs add up in it, and a line
        // width set later counts in canvas units.
        cairo_restore(_cairo.get());
    }

    /// All letters, fattened, in one colour that is no darker where they overlap.
    void PaintBacking(float drop, float spread, Color color, float strength) {
        cairo_push_group(_cairo.get());
        SetColor(color.WithAlpha(1));
        for (Run& run : _letters)
            Trace(run, drop);
        cairo_fill_preserve(_cairo.get());
        // Half of the stroke falls inside the letters, so a spread of 3 needs a line of 6.
        cairo_set_line_width(_cairo.get(), 2 * spread);
        cairo_stroke(_cairo.get());
        cairo_pop_group_to_source(_cairo.get());
        cairo_paint_with_alpha(_cairo.get(), color.A * strength);
    }

    void PaintPicture(Run& run) {
        Enter(run, 0);
        if (const Sprite& picture = run.Span->Picture) {
            // The same proportions as RoomFor reserves while shaping; changed in one place alone,
            // pictures would overlap their neighbours or leave gaps.
            const float height = TextLayout::PictureHeight * TextLayout::ShapingSize;
            const float width = height * picture.Size().X / picture.Size().Y;
            cairo_new_path(_cairo.get());
            cairo_translate(_cairo.get(), width / 2, -TextLayout::CapitalMiddle * TextLayout::ShapingSize);
            picture.Art().DrawFitted(*_cairo, std::max(width, height));
        } else {
            SetColor({});
            pango_cairo_show_glyph_string(_cairo.get(), run.Font, &run.Glyphs);
            cairo_new_path(_cairo.get());
        }
        cairo_restore(_cairo.get());
    }

    const TextStyle& _style;
    float _glyphScale;
    Bitmap _bitmap;
    std::unique_ptr<Cairo, void (*)(Cairo*)> _cairo;
    std::vector<Run> _letters;
    std::vector<Run> _pictures;
};

TextureCache::Key MixColor(TextureCache::Key key, Color color) {
    return MixKey(key, color.R, color.G, color.B, color.A);
}

/// Fewer steps than sprites have, because a popup grows with all its labels at once.
float DetailFor(const DrawState& state) {
    // The step is part of the texture key, so scales above 0.55 and up to 1 share one texture: 0.8
    // gives 1, while 0.4 gives 0.5.
    const float scale = Painter::DetailScale(state);
    return scale > 1 ? TextureCache::StepFor(scale) : scale > 0.55f ? 1 : 0.5f;
}

} // namespace

void PaintText(Painter& painter, const DrawState& state, const TextLayout& layout, const TextStyle& style, Color tint,
               std::optional<int> visibleCharacters) {
    tint.A *= style.Color.A;
    if (tint.A <= 0 || visibleCharacters == 0)
        return;

    const float pixelsPerUnit = painter.PixelsPerUnit() * DetailFor(state);
    // The faint shadow reaches its drop plus a third beyond the outline: a shadow of 6 needs 8,
    // and this allows 9.
    const float margin = layout.FontSize() * Overhang + style.Outline + 1.5f * std::abs(style.Shadow);
    const Rect area = Rect::Around(layout.Bounds().Center(), layout.Bounds().Size() + Vector2{margin, margin} * 2);
    const float width = std::min<float>(std::ceil(area.Width() * pixelsPerUnit), Bitmap::LongestSide);
    const float height = std::ceil(area.Height() * pixelsPerUnit);

    // Text that is neither turned nor scaled is nudged onto whole pixels, where filtering leaves it sharp.
    DrawState placed = state;
    placed.ToCanvas.Origin = state.ToCanvas * state.Bounds.Center();
    if (state.ToCanvas.AxisX == Vector2{1, 0} && state.ToCanvas.AxisY == Vector2{0, 1}) {
        // Pixels count y downwards, hence the opposite signs: at 10.3 and 20.7 the corner moves
        // 0.3 left and 0.3 down.
        const Vector2 pixel = painter.CanvasToPixels() * (placed.ToCanvas * Vector2{area.Min.X, area.Max.Y});
        placed.ToCanvas.Origin += Vector2{std::round(pixel.X) - pixel.X, pixel.Y - std::round(pixel.Y)} / pixelsPerUnit;
    }

    const int characters = visibleCharacters.value_or(INT_MAX);
    TextureCache::Key look = MixKey(layout.Key(), pixelsPerUnit, style.Outline, style.Shadow, characters);
    for (const Color color : {style.Color.WithAlpha(1), style.OutlineColor, style.ShadowColor})
        look = MixColor(look, color);

    // Tops are in pixels from the upper edge: a height of 1100 gives strips at 0, 512 and 1024,
    // the last 76 high.
    for (float top = 0; top < height; top += StripHeight) {
        const float bottom = std::min(top + StripHeight, height);
        const Rect strip{{area.Min.X, area.Max.Y - bottom / pixelsPerUnit},
                         {area.Min.X + width / pixelsPerUnit, area.Max.Y - top / pixelsPerUnit}};
        if (!Painter::IsVisible(placed, strip))
            continue;
        const TextureCache::Key key = MixKey(look, top);
        const Texture* texture = painter.Textures().Find(key, {1, 1});
        if (!texture)
            texture = &painter.Textures().Add(key, {1, 1},
                                              Rasterizer(layout, style, strip, pixelsPerUnit, characters).Paint());
        painter.DrawQuad(placed, texture, strip, Painter::WholeTexture, tint);
    }
}

} // namespace Korvel::Engine
