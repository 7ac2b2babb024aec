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

} // namespace Fonts

} // namespace Korvel::Engine
