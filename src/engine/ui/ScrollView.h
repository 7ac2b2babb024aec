#pragma once

#include "engine/ui/Pointer.h"

namespace Korvel::Engine {

/// Lets the player drag, fling and wheel its content. Its own node is the viewport, and clips.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    struct Wiring {
        /// A child of the view's node.
        Ref<Node> Content;
        bool Horizontal = false;
        bool Vertical = true;
        /// The content can be pulled past its ends, and springs back.
        bool IsElastic = true;
        bool HasInertia = true;
        /// A drag mainly along an axis that this view does not scroll goes to the drag handlers above it.
        bool ForwardsToParent = true;
    };

    /// Raised with the normalised position, once in each frame in which the content has moved or changed size.
    Event<Vector2> ValueChanged;

    explicit ScrollView(Wiring wiring) : _wiring(wiring) {}

    Node& Content() const { return _wiring.Content; }
    Node& Viewport() const { return GetNode(); }

    /// These stop the player alone; code can still set the position.
    bool IsHorizontal() const { return _wiring.Horizontal; }
    void SetHorizontal(bool scrolls) { _wiring.Horizontal = scrolls; }
    bool IsVertical() const { return _wiring.Vertical; }
    void SetVertical(bool scrolls) { _wiring.Vertical = scrolls; }

    /// From 0, showing the content's left or bottom end, to 1, showing its right or top end.
    Vector2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetNormalized(&Vector2::X, position); }
    void SetVerticalPosition(float position) { SetNormalized(&Vector2::Y, position); }

    bool IsDragging() const { return _isDragging; }
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    void OnPointerMayDrag(const PointerEvent&) override { StopMovement(); }
    void OnPointerBeginDrag(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerEndDrag(const PointerEvent& event) override;
    void OnPointerWheel(const PointerEvent& event, Vector2 notches) override;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

    bool Scrolls(float Vector2::*axis) const { return axis == &Vector2::X ? _wiring.Horizontal : _wiring.Vertical; }
    /// The content's local positions at which it shows its two ends.
    Rect Range() const;
    void SetNormalized(float Vector2::*axis, float position);
    void Coast(float Vector2::*axis, Vector2& position, float seconds);
    bool Forward(void (IDragHandler::*method)(const PointerEvent&), const PointerEvent& event);

    Wiring _wiring;
    Ref<Node> _forwardedTo;
    bool _isDragging = false;
    /// Where the finger would have taken the content, were there no ends.
    Vector2 _pulledTo;
    Vector2 _velocity;
    Vector2 _lastPosition;
    Vector2 _lastSize;
};

} // namespace Korvel::Engine
