#pragma once

#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace Korvel::Engine {

class Painter;

/// The scene as the player sees and touches it. Drawing and hits follow one order: sorting order, then tree order.
class Canvas {
public:
    /// Draws the scene, and then, in a window's frames that have had nothing to rasterise for a while, some of what
    /// waits to be warmed.
    static void Draw(Painter& painter);

    /// Where a node of something that does not show yet will rest once it shows, in what differs from now.
    struct RestingPose {
        Ref<Node> Target;
        std::optional<Vector2> AnchoredPosition;
        std::optional<Vector2> Scale;
        std::optional<float> Alpha;
        /// A sibling in whose place it is drawn, as a page that slides in where another shows.
        Ref<Node> InPlaceOf;
    };
    /// Has a node that does not show yet, inactive as a hidden popup is, drawn unseen as it will show at rest, so that
    /// what it needs is rasterised and laid out before its first showing, in frames of a window (a painter with an
    /// allowance) in which nothing else happens. Its own descendants that are inactive stay out of it. What the node
    /// fills in as it shows, its fill does just before it is first laid out for this, so that that is drawn too.
    static void Warm(Ref<Node> node, std::vector<RestingPose> poses = {}, Action fill = {});
    /// Whether nodes still wait to be warmed.
    static bool IsWarming();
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
    /// As Gather, for a node that waits to be warmed, as it will show at rest.
    static void GatherUnseen(const Node& node, const Inherited& parent, std::vector<DrawItem>& items,
                             const std::vector<RestingPose>& poses);
    /// Draws unseen what waits to be warmed, one node after another, until the frame's allowance is spent.
    static void WarmSome(Painter& painter);
    /// The hit targets in drawing order, with what a probe needs of them, kept until a node changes.
    static const std::vector<HitArea>& Areas();
    static HitAreas& Cache();
    static void Collect(Node& node, const Inherited& parent, std::vector<HitArea>& areas);
};

} // namespace Korvel::Engine
