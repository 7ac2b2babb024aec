#pragma once

#include <concepts>

#include "engine/scene/Node.h"

/// Positions of a scroll view as fractions of its travel: (0, 0) shows the content's bottom-left corner.
namespace Korvel::ScrollRectExtensions {

enum class Axis { Horizontal, Vertical };

template <class View>
concept Scrollable = requires(View view, Vector2 position) {
    { view.Viewport() } -> std::convertible_to<const Node&>;
    { view.Content() } -> std::convertible_to<const Node&>;
    view.SetNormalizedPosition(view.NormalizedPosition() + position);
};

constexpr float Along(Axis axis, Vector2 vector) {
    return axis == Axis::Horizontal ? vector.X : vector.Y;
}

/// The box around one node in the space of another; empty without a source.
inline Rect TransformBoundsTo(Ref<const Node> source, const Node& target) {
    return source ? (target.ToCanvas().Inverse() * source->ToCanvas()).Bounds(source->LocalRect()) : Rect();
}

void ScrollToTop(Scrollable auto& view) {
    view.SetNormalizedPosition({0, 1});
}

void ScrollToBottom(Scrollable auto& view) {
    view.SetNormalizedPosition({0, 0});
}

/// 0 if the content fits exactly, and so has no travel.
float NormalizeScrollDistance(Scrollable auto& view, Axis axis, float distance) {
    const Node& viewport = view.Viewport();
    const float travel = Along(axis, TransformBoundsTo(view.Content(), viewport).Size() - viewport.Size());
    return travel == 0 ? 0 : distance / travel;
}

/// The position that brings the target as near to the viewport's centre as the content allows.
float GetNormalizedPosition(Scrollable auto& view, const Node& target, Axis axis) {
    const Node& viewport = view.Viewport();
    const float offset = Along(axis, viewport.LocalRect().Center() - TransformBoundsTo(target, viewport).Center());
    return Clamp01(Along(axis, view.NormalizedPosition()) - NormalizeScrollDistance(view, axis, offset));
}

void ScrollToCenter(Scrollable auto& view, const Node& target, Axis axis) {
    Vector2 position = view.NormalizedPosition();
    (axis == Axis::Horizontal ? position.X : position.Y) = GetNormalizedPosition(view, target, axis);
    view.SetNormalizedPosition(position);
}

} // namespace Korvel::ScrollRectExtensions
