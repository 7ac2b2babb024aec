/*
 * Scrolls a view to its ends or towards a target node. To centre a target, its distance from the
 * viewport's centre is measured in the viewport's space, turned into a fraction of the travel and
 * taken off the current position.
 */
#include "framework/utilities/ScrollRectExtensions.h"

namespace Korvel::ScrollRectExtensions {

namespace {

float Along(Axis axis, Vector2 vector) {
    return axis == Axis::Horizontal ? vector.X : vector.Y;
}

} // namespace

void ScrollToTop(ScrollView& view) {
    view.SetHorizontalPosition(0);
    view.SetVerticalPosition(1);
}

void ScrollToBottom(ScrollView& view) {
    view.SetHorizontalPosition(0);
    view.SetVerticalPosition(0);
}

void ScrollToCenter(ScrollView& view, const Node& target, Axis axis) {
    const float position = GetNormalizedPosition(view, target, axis);
    if (axis == Axis::Horizontal)
        view.SetHorizontalPosition(position);
    else
        view.SetVerticalPosition(position);
}

float GetNormalizedPosition(const ScrollView& view, const Node& target, Axis axis) {
    const Node& viewport = view.Viewport();
    const float offset = Along(axis, viewport.LocalRect().Center() - TransformBoundsTo(target, viewport).Center());
    // With content 300 wide, a viewport of 100 and a target centre 50 right of the middle, the
    // offset is -50 and the fraction -0.25, so position 0.25 becomes 0.5. The clamp stops targets
    // near an edge from scrolling past it.
    return Clamp01(Along(axis, view.NormalizedPosition()) - NormalizeScrollDistance(view, axis, offset));
}

float NormalizeScrollDistance(const ScrollView& view, Axis axis, float distance) {
    const Node& viewport = view.Viewport();
    const float travel = Along(axis, TransformBoundsTo(view.Content(), viewport).Size() - viewport.Size());
    return travel == 0 ? 0 : distance / travel;
}

// Goes from the source to the canvas and from there back into the target's space.
Rect TransformBoundsTo(Ref<const Node> source, const Node& target) {
    return source ? (target.ToCanvas().Inverse() * source->ToCanvas()).Bounds(source->LocalRect()) : Rect();
}

} // namespace Korvel::ScrollRectExtensions
