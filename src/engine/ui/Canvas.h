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

    /// The part of a node that can be seen: empty if it is inactive, transparent or clipped away.
    static Rect VisibleBounds(const Node& node);

    /// Screen pixels in one canvas unit. The host keeps it in step with its window.
    static float ScaleFactor();
    static void SetScaleFactor(float pixelsPerUnit);

private:
    struct Inherited;
    struct DrawItem;
    struct Hit;

    static void Gather(const Node& node, const Inherited& parent, std::vector<DrawItem>& items);
    static void Probe(Node& node, const Inherited& parent, Vector2 point, Hit& best);
};

} // namespace Korvel::Engine
