#pragma once

#include <memory>

#include "engine/core/Namespace.h"

struct _PangoLayout;

namespace Korvel::Engine {

struct GObjectRelease {
    void operator()(void* object) const;
};

/// Owns one reference to an object of Pango or librsvg.
template <class T>
using GObjectPointer = std::unique_ptr<T, GObjectRelease>;

/// The game's typefaces, which come from the system.
namespace Fonts {

inline constexpr const char* EmojiFamily = "Noto Color Emoji";

/// An empty layout in the first of the families that has each character. Nothing in it is hinted or rounded to pixels,
/// so it can be drawn at any scale.
GObjectPointer<_PangoLayout> NewLayout(const char* families, float size);

/// Has the fonts of the families at that size found now. The first text laid out in families not yet found looks for
/// them among all the system's fonts, and the very first reads the system's list of them too (some 10 ms).
void Find(const char* families, float size);
/// How many times families and a size have been asked for that had not been before: what looked for fonts.
int Searches();

} // namespace Fonts

} // namespace Korvel::Engine
