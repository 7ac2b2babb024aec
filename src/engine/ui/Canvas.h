#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Engine {

class Painter;

/// The scene as the player sees and touches it. Drawing and hits follow one order: sorting order, then tree order.
class Canvas {
public:
    static void Draw(Painter& painter);
    /// The topmost hit target at a point of the canvas.
    static Ref<Node> HitTest(Vector2 point);
    /// Tells hit tests that a node has moved, changed size or shape, or joined or left the tree. Nodes call it.
    static void InvalidateHits();

    /// The part of a node that can be seen: empty if it is inactive, transparent or clipped away.
    static Rect VisibleBounds(const Node& node);

    /// Screen pixels in one canvas unit. The host keeps it in step with its window.
    static float ScaleFactor();
    static void SetScaleFactor(float pixelsPerUnit);

private:
    struct Inherited;
    struct DrawItem;
    struct HitArea;
    struct HitAreas;

    static void Gather(const Node& node, const Inherited& parent, std::vector<DrawItem>& items);
    /// The hit targets in drawing order, with what a probe needs of them, kept until a node changes.
    static const std::vector<HitArea>& Areas();
    static HitAreas& Cache();
    static void Collect(Node& node, const Inherited& parent, std::vector<HitArea>& areas);
};

} // namespace Korvel::Engine
