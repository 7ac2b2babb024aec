/*
 * Sets a node's size in FitSelf, either from what its content prefers or from a ratio of width to
 * height.
 */
#include "engine/ui/Fitters.h"

namespace Korvel::Engine {

void ContentFitter::FitSelf() {
    Node& node = GetNode();
    Vector2 size = node.Size();
    if (_wiring.Width)
        size.X = std::clamp(Layout::PreferredWidth(node).value_or(size.X), _wiring.Least.X, _wiring.Most.X);
    // The height is asked for at the width just settled, so the width has to come first.
    if (_wiring.Height)
        size.Y = std::clamp(Layout::PreferredHeight(node, size.X).value_or(size.Y), _wiring.Least.Y, _wiring.Most.Y);
    node.SetSize(size);
}

void AspectFitter::SetRatio(float ratio) {
    _ratio = ratio;
    GetNode().InvalidateLayout();
}

void AspectFitter::FitSelf() {
    Node& node = GetNode();
    const bool followsParent = _mode == Mode::FitInParent || _mode == Mode::CoverParent;
    // Stretched anchors are what tells a node that its parent's size has changed.
    if (followsParent)
        node.SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    const Vector2 room = followsParent ? node.Parent()->Size() : node.Size();
    // In a room of 200 by 100 with ratio 1, fitting keeps the height and gives 100 by 100, while
    // covering keeps the width and gives 200 by 200.
    const bool keepsWidth =
        followsParent ? (room.X < room.Y * _ratio) == (_mode == Mode::FitInParent) : _mode == Mode::WidthControlsHeight;
    node.SetSize(keepsWidth ? Vector2{room.X, room.X / _ratio} : Vector2{room.Y * _ratio, room.Y});
}

} // namespace Korvel::Engine
