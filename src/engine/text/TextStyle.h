#pragma once

#include "engine/core/Math.h"

namespace Korvel::Engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set and painted. Lengths are in canvas units.
struct TextStyle {
    float Size = 40;
    Engine::Color Color;
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wrap = true;
    /// Above zero, a text too large for its box shrinks until it fits, but no further than this.
    float MinSize = 0;
    /// How far the outline reaches beyond the letters.
    float Outline = 0;
    Engine::Color OutlineColor{0, 0, 0, 1};
    /// How far the shadow falls below the letters and their outline.
    float Shadow = 0;
    Engine::Color ShadowColor{0, 0, 0, 0.25f};
    float LineSpacing = 1;
    /// A text that is not bold can still have bold words.
    bool Bold = true;
    /// Off for what players wrote, whose tags are then shown as they stand.
    bool Rich = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Korvel::Engine
