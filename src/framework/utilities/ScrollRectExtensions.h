#pragma once

#include "engine/ui/ScrollView.h"

/// Positions of a scroll view as fractions of its travel.
namespace Korvel::ScrollRectExtensions {

enum class Axis { Horizontal, Vertical };

void ScrollToTop(ScrollView& view);
void ScrollToBottom(ScrollView& view);
void ScrollToCenter(ScrollView& view, const Node& target, Axis axis);

/// The position that brings the target as near to the viewport's centre as the content allows.
float GetNormalizedPosition(const ScrollView& view, const Node& target, Axis axis);
/// 0 if the content fits exactly, and so has no travel.
float NormalizeScrollDistance(const ScrollView& view, Axis axis, float distance);
/// The box around one node in the space of another; empty without a source.
Rect TransformBoundsTo(Ref<const Node> source, const Node& target);

} // namespace Korvel::ScrollRectExtensions
