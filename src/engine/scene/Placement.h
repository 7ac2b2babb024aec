#pragma once

#include "engine/render/Viewport.h"

namespace Korvel::Engine {

/// Canvas units in one world unit: the screen is ten world units high.
constexpr float WorldUnit = CanvasSize.Y / 10;

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
constexpr Vector2 BottomLeft{0, 0};
constexpr Vector2 Bottom{0.5f, 0};
constexpr Vector2 BottomRight{1, 0};
constexpr Vector2 Left{0, 0.5f};
constexpr Vector2 Center{0.5f, 0.5f};
constexpr Vector2 Right{1, 0.5f};
constexpr Vector2 TopLeft{0, 1};
constexpr Vector2 Top{0.5f, 1};
constexpr Vector2 TopRight{1, 1};
} // namespace Anchor

/// Where a node lies in its parent.
struct Placement {
    /// The part of the parent that the node hangs on; a point when the two are equal.
    Vector2 AnchorMin = Anchor::Center;
    Vector2 AnchorMax = Anchor::Center;
    /// The point of the node that is positioned, and about which it scales and turns.
    Vector2 Pivot = Anchor::Center;
    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition;
    /// The node's size beyond that of the anchors' rectangle.
    Vector2 SizeDelta{100, 100};

    /// Centred `offset` away from a point of the parent.
    static constexpr Placement At(Vector2 anchor, Vector2 offset, Vector2 size) {
        return {anchor, anchor, Anchor::Center, offset, size};
    }
    static constexpr Placement Centered(Vector2 size, Vector2 offset = {}) { return At(Anchor::Center, offset, size); }

    /// Against an edge or a corner of the parent, with the pivot on that edge or corner.
    static constexpr Placement Docked(Vector2 anchor, Vector2 offset, Vector2 size) {
        return {anchor, anchor, anchor, offset, size};
    }

    /// Covering the parent but for the margins.
    static constexpr Placement Fill(Insets margins = {}) {
        return {Anchor::BottomLeft,
                Anchor::TopRight,
                Anchor::Center,
                {(margins.Left - margins.Right) / 2, (margins.Bottom - margins.Top) / 2},
                {-margins.Left - margins.Right, -margins.Top - margins.Bottom}};
    }

    /// As wide as the parent but for a margin on each side, docked to its top, middle or bottom.
    static constexpr Placement Band(Vector2 anchor, float height, float offset = 0, float margin = 0) {
        return {{0, anchor.Y}, {1, anchor.Y}, {0.5f, anchor.Y}, {0, offset}, {-2 * margin, height}};
    }

    constexpr bool operator==(const Placement&) const = default;
};

} // namespace Korvel::Engine
