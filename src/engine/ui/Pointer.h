#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Engine {

/// The state of the finger, as its handlers see it.
struct PointerEvent {
    /// On the canvas.
    Vector2 Position;
    /// The movement since the previous event.
    Vector2 Delta;
    Vector2 PressPosition;
    /// The topmost hit target under the finger; none once a gesture is cancelled.
    Ref<Node> Hit;
    /// The nodes that took the press and the drag.
    Ref<Node> Pressed;
    Ref<Node> Dragged;
    bool IsDragging = false;
};

/// Marks the interfaces below. An event goes to the nearest node, from the hit upwards, with an enabled component that
/// handles it, and there to every such component.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
};

/// A press also ends, with no click, when a drag begins on another node, such as a list around a button.
class IPressHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the finger is released over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler : public virtual IPointerHandler {
public:
    /// At the press, before it is known whether a drag follows.
    virtual void OnPointerMayDrag(const PointerEvent&) {}
    virtual void OnPointerBeginDrag(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    /// Follows every begin, after the drop, also when the gesture is cancelled.
    virtual void OnPointerEndDrag(const PointerEvent&) {}
};

class IDropHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDrop(const PointerEvent&) = 0;
};

class IWheelHandler : public virtual IPointerHandler {
public:
    /// In notches; y is positive away from the player.
    virtual void OnPointerWheel(const PointerEvent&, Vector2 notches) = 0;
};

/// Lets the pointer through parts of its node's rectangle.
class IHitFilter {
public:
    virtual bool IsHit(Vector2 canvasPoint) const = 0;

protected:
    ~IHitFilter() = default;
};

} // namespace Korvel::Engine
