/*
 * Makes Pango layouts that all share one context, and records which pairs of families and size
 * have been asked for. NewLayout creates the context on its first call and notes the pair before
 * it builds the layout. Find goes through NewLayout, so what it looks up ahead of time counts in
 * Searches as well. The record has its own mutex, held only while it is read or added to.
 */
#include "engine/render/Fonts.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <pango/pangocairo.h>

namespace Korvel::Engine {

namespace {

GObjectPointer<PangoContext> NewContext() {
    GObjectPointer<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    // Otherwise Pango would snap glyph positions to whole units, and the spacing would show it
    // once the text is scaled up.
    pango_context_set_round_glyph_positions(context.get(), false);
    // Left alone, the context would follow the desktop's language and choose other fonts on another machine.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
}

// A set, so asking again for the same families and size adds nothing to the count.
struct Searched {
    std::mutex Mutex;
    std::set<std::pair<std::string, float>> Fonts;
};

Searched& SearchedFonts() {
    static Searched searched;
    return searched;
}

} // namespace

void GObjectRelease::operator()(void* object) const {
    g_object_unref(object);
}

GObjectPointer<PangoLayout> Fonts::NewLayout(const char* families, float size) {
    // Built once, on the first call; each layout takes its own reference to it.
    static const GObjectPointer<PangoContext> context = NewContext();
    {
        Searched& searched = SearchedFonts();
        const std::scoped_lock lock(searched.Mutex);
        searched.Fonts.emplace(families, size);
    }
    GObjectPointer<PangoLayout> layout(pango_layout_new(context.get()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families);
    // Absolute, so the size does not depend on the screen's resolution as points would; Pango
    // counts in 1024ths, which makes 109 into 111616.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    // The layout has taken a copy of the description, so this one is freed here.
    pango_font_description_free(font);
    return layout;
}

void Fonts::Find(const char* families, float size) {
    const GObjectPointer<PangoLayout> layout = NewLayout(families, size);
    PangoContext* context = pango_layout_get_context(layout.get());
    // The fonts that a layout of these would be shaped in, which the font map keeps.
    if (PangoFontset* fontset = pango_context_load_fontset(context, pango_layout_get_font_description(layout.get()),
                                                           pango_context_get_language(context)))
        g_object_unref(fontset);
}

int Fonts::Searches() {
    Searched& searched = SearchedFonts();
    const std::scoped_lock lock(searched.Mutex);
    return static_cast<int>(searched.Fonts.size());
}

} // namespace Korvel::Engine
