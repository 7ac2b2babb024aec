#pragma once

#include <optional>

#include "engine/text/TextStyle.h"

namespace Korvel::Engine {

class Painter;
class TextLayout;
struct DrawState;

/// Draws a layout in the middle of the state's bounds, with the style's colours, outline and shadow. It is rasterised
/// once and kept; fading it, by the style's alpha or the tint, costs nothing.
void PaintText(Painter& painter, const DrawState& state, const TextLayout& layout, const TextStyle& style, Color tint,
               std::optional<int> visibleCharacters);

} // namespace Korvel::Engine
