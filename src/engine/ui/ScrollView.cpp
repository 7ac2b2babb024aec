/*
 * Moves a content node within the view's node by drag, wheel and inertia, and reports the
 * movement. Drag events write the content's position directly, and the late update derives a
 * velocity from it; once the drag is over, Coast uses that velocity to carry the content on and to
 * bring it back within Range. A drag along an axis that is not scrolled can be handed to a handler
 * further up for the whole gesture. Changes are found by comparing with the previous frame, so
 * those made by other code are reported too.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

namespace Korvel::Engine {

namespace {

constexpr float Vector2::*Axes[]{&Vector2::X, &Vector2::Y};

/// Rates are per second.
constexpr float Friction = 2.4f;
constexpr float SpringBack = 14;
constexpr float SlowestSpeed = 12;
constexpr float WheelNotch = 140;

float Clamped(const Rect& range, float Vector2::*axis, float value) {
    return std::clamp(value, range.Min.*axis, range.Max.*axis);
}

/// The further the pull, the less the content follows.
float Stretched(float overshoot, float viewSize) {
    // Approaches the view's size but never passes it: in a view of 400, a pull of 100 moves the
    // content by about 48 and one of 400 by about 142.
    return std::copysign(viewSize * (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)), overshoot);
}

} // namespace

Vector2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vector2 fromEnd = range.Max - Content().LocalPosition();
    // Range.Max shows the left or bottom end, hence the distance from it. An axis with no room to
    // scroll reports left or top.
    return {range.Width() > 0 ? fromEnd.X / range.Width() : 0, range.Height() > 0 ? fromEnd.Y / range.Height() : 1};
}

void ScrollView::OnPointerBeginDrag(const PointerEvent& event) {
    const Vector2 way = event.Position - event.PressPosition;
    const bool isOwn = Scrolls(std::abs(way.X) > std::abs(way.Y) ? &Vector2::X : &Vector2::Y);
    // The choice holds until the drag ends. With no handler above, the view keeps the drag itself.
    _forwardedTo = isOwn || !_wiring.ForwardsToParent ? nullptr : Input::FindHandler<IDragHandler>(GetNode().Parent());
    _isDragging = !Forward(&IDragHandler::OnPointerBeginDrag, event) && IsActiveAndEnabled();
    _pulledTo = Content().LocalPosition();
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    if (Forward(&IDragHandler::OnPointerDrag, event) || !_isDragging)
        return;
    // The raw pull is summed apart from the content's position, which is already damped; adding to
    // that would damp the same movement again in later events.
    _pulledTo += GetNode().ToCanvas().Inverse().Direction(event.Delta);
    const Rect range = Range();
    Vector2 position = Content().LocalPosition();
    for (const auto axis : Axes) {
        if (!Scrolls(axis))
            continue;
        position.*axis = Clamped(range, axis, _pulledTo.*axis);
        if (_wiring.IsElastic)
            position.*axis += Stretched(_pulledTo.*axis - position.*axis, GetNode().Size().*axis);
    }
    Content().SetLocalPosition(position);
}

void ScrollView::OnPointerEndDrag(const PointerEvent& event) {
    Forward(&IDragHandler::OnPointerEndDrag, event);
    // Cleared after the forwarding above, which still needs it to deliver the end.
    _forwardedTo = nullptr;
    _isDragging = false;
}

void ScrollView::OnPointerWheel(const PointerEvent&, Vector2 notches) {
    const auto axis = _wiring.Vertical ? &Vector2::Y : &Vector2::X;
    if (!Scrolls(axis))
        return;
    Vector2 position = Content().LocalPosition();
    // A notch away from the player lowers the content by 140 and so shows more of its top. A view
    // that scrolls just sideways takes the same notch as a move towards its left end.
    const float step = _wiring.Vertical ? -notches.Y : notches.Y - notches.X;
    position.*axis = Clamped(Range(), axis, position.*axis + step * WheelNotch);
    Content().SetLocalPosition(position);
    StopMovement();
}

void ScrollView::OnCreated() {
    GetNode().SetClipsChildren(true);
    _lastPosition = Content().LocalPosition();
}

void ScrollView::OnDisabled() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    // The lower bound keeps the division below finite, and the upper one limits how far a long
    // frame can throw the content.
    const float seconds = std::clamp(Time::UnscaledDelta(), 1e-4f, 0.1f);
    Vector2 position = Content().LocalPosition();
    if (_isDragging) {
        if (_wiring.HasInertia)
            _velocity = Lerp(_velocity, (position - _lastPosition) / seconds, Clamp01(seconds * 10));
    } else {
        const Vector2 before = position;
        for (const auto axis : Axes)
            Coast(axis, position, seconds);
        if (position != before)
            Content().SetLocalPosition(position);
    }

    const bool hasMoved = std::exchange(_lastPosition, position) != position;
    // The exchange stands before hasMoved because the short circuit would otherwise skip storing
    // the size in frames with movement.
    if (std::exchange(_lastSize, Content().Size()) != Content().Size() || hasMoved)
        ValueChanged.Raise(NormalizedPosition());
}

/// Content that is smaller than the view rests where its pivot says: at the top, if that is where the pivot is.
Rect ScrollView::Range() const {
    const Rect view = GetNode().LocalRect();
    const Rect content = Content().LocalRect();
    // Min lines up the right or top edges, Max the left or bottom ones. A view from -200 to 200
    // with content from -1000 to 0 at scale 1 gives 200 and 800.
    Rect range{view.Max - content.Max * Content().Scale(), view.Min - content.Min * Content().Scale()};
    for (const auto axis : Axes) {
        // Smaller content turns the two ends around. They are merged into one point, as std::clamp
        // requires Min not to exceed Max.
        if (range.Min.*axis > range.Max.*axis)
            range.Min.*axis = range.Max.*axis =
                                  Lerp(range.Max.*axis, range.Min.*axis, Content().GetPlacement().Pivot.*axis);
    }
    return range;
}

void ScrollView::SetNormalized(float Vector2::*axis, float normalized) {
    // Sizes may still be waiting for layout, and the range must come from the settled ones.
    Layout::Rebuild(GetNode());
    const Rect range = Range();
    Vector2 position = Content().LocalPosition();
    position.*axis = Lerp(range.Max.*axis, range.Min.*axis, normalized);
    Content().SetLocalPosition(position);
    _velocity.*axis = 0;
}

void ScrollView::Coast(float Vector2::*axis, Vector2& position, float seconds) {
    float& speed = _velocity.*axis;
    if (!Scrolls(axis)) {
        speed = 0;
        return;
    }
    position.*axis += speed * seconds;
    const float overshoot = position.*axis - Clamped(Range(), axis, position.*axis);
    // The exponential makes the slowdown independent of the frame rate; past an end it is far
    // stronger, 28 instead of 2.4.
    speed *= std::exp(-(overshoot == 0 ? Friction : 2 * SpringBack) * seconds);
    if (std::abs(speed) < SlowestSpeed)
        speed = 0;
    const bool springs = _wiring.IsElastic && std::abs(overshoot) > 0.5f;
    // At 60 frames a second the spring takes back about 21% of the overshoot in a frame. Within
    // half a unit, or without elasticity, the whole rest goes at once, so the spring does come to
    // an end.
    if (std::abs(overshoot) > 0.01f)
        position.*axis -= overshoot * (springs ? 1 - std::exp(-SpringBack * seconds) : 1);
}

bool ScrollView::Forward(void (IDragHandler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!_forwardedTo)
        return false;
    for (const Ref<IDragHandler>& handler : _forwardedTo->GetAll<IDragHandler>()) {
        if (handler && handler.As<Component>()->IsEnabled())
            (*handler.*method)(event);
    }
    // True means that the gesture belongs to the other node, even if none of its handlers was
    // enabled to take the event.
    return true;
}

} // namespace Korvel::Engine
