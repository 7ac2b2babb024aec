/*
 * Holds the setters for a node's placement, size, transform and drawing flags, and works out size
 * and anchor point from the parent. Most setters compare old and new values and mark hits or
 * picture as stale only on a change. Size changes all end in RefreshSize, which passes them down
 * the tree and then tells the components.
 */
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace Korvel::Engine {

void Node::SetPlacement(const Placement& placement) {
    if (_placement == placement)
        return;
    const bool pivotMoved = _placement.Pivot != placement.Pivot;
    _placement = placement;
    Canvas::InvalidateHits();
    // RefreshSize marks the layout only when the size changes, so a pivot that moves alone has to
    // do it here.
    if (pivotMoved)
        InvalidateLayout();
    RefreshSize();
    RequestRedraw();
}

void Node::SetAnchoredPosition(Vector2 position) {
    if (std::exchange(_placement.AnchoredPosition, position) != position) {
        Canvas::InvalidateHits();
        RequestRedraw();
    }
}

void Node::SetSizeDelta(Vector2 delta) {
    _placement.SizeDelta = delta;
    RefreshSize();
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
    SetPlacement({min, max, _placement.Pivot, _placement.AnchoredPosition, _placement.SizeDelta});
}

void Node::SetSize(Vector2 size) {
    // The part of the size that the anchors supply. In a parent 400 wide with anchors from 0 to 1,
    // asking for a width of 300 stores a delta of -100.
    const Vector2 anchored = _parent ? _parent->_size * (_placement.AnchorMax - _placement.AnchorMin) : Vector2{};
    SetSizeDelta(size - anchored);
}

void Node::SetPosition(Vector2 position) {
    if (!_parent)
        return SetLocalPosition(position);
    // Inside a parent that is scaled to nothing every local position is the same point.
    if (const Affine toParent = _parent->ToCanvas().Inverse(); toParent.Determinant() != 0)
        SetLocalPosition(toParent * position);
}

void Node::SetScale(Vector2 scale) {
    if (std::exchange(_scale, scale) != scale) {
        Canvas::InvalidateHits();
        RequestRedraw();
    }
}

void Node::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) {
        Canvas::InvalidateHits();
        RequestRedraw();
    }
}

void Node::SetAlpha(float alpha) {
    alpha = Clamp01(alpha);
    // The request starts at the parent because a node faded to 0 would stop its own, and its last
    // visible picture would stay on the screen.
    if (std::exchange(_alpha, alpha) != alpha && _isActive && _parent)
        _parent->RequestRedraw();
}

void Node::SetReceivesPointer(bool receives) {
    if (std::exchange(_receivesPointer, receives) != receives)
        Canvas::InvalidateHits();
}

void Node::SetHitTarget(bool isTarget) {
    if (std::exchange(_isHitTarget, isTarget) != isTarget)
        Canvas::InvalidateHits();
}

void Node::SetClipsChildren(bool clips) {
    if (std::exchange(_clipsChildren, clips) != clips) {
        Canvas::InvalidateHits();
        RequestRedraw();
    }
}

void Node::SetSortingOrder(std::optional<int> order) {
    if (std::exchange(_sortingOrder, order) != order) {
        Canvas::InvalidateHits();
        RequestRedraw();
    }
}

Vector2 Node::AnchorPoint() const {
    if (!_parent)
        return {};
    // The pivot's share of the way between the anchors, then measured from the parent's pivot.
    // With anchors 0 to 1, pivot 0 and a centred parent 400 wide, X is 400 * (0 - 0.5) = -200.
    const Vector2 fraction = _placement.AnchorMin + (_placement.AnchorMax - _placement.AnchorMin) * _placement.Pivot;
    return _parent->_size * (fraction - _parent->_placement.Pivot);
}

void Node::RefreshSize() {
    const Vector2 anchored = _parent ? _parent->_size * (_placement.AnchorMax - _placement.AnchorMin) : Vector2{};
    // An unchanged size ends the walk here, so children whose anchors meet in a point do not pass
    // a parent's resize further down.
    if (std::exchange(_size, anchored + _placement.SizeDelta) == anchored + _placement.SizeDelta)
        return;
    Canvas::InvalidateHits();
    InvalidateLayout();
    RequestRedraw();
    // Both loops go by index and read the count anew, because OnSizeChanged may add children or
    // components and so move the vectors' storage.
    for (std::size_t index = 0; index < _children.size(); ++index)
        _children[index]->RefreshSize();
    for (std::size_t index = 0; index < _components.size(); ++index)
        Guarded("OnSizeChanged", [&] { _components[index]->OnSizeChanged(); });
}

} // namespace Korvel::Engine
