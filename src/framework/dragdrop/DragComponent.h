#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {

/// Moves its node with the finger, once the finger has gone far enough to mean it.
class DragComponent : public BaseComponent, public IDragHandler, public IPressHandler {
public:
    /// How many pixels the finger moves away from the press before the drag begins.
    static constexpr float Threshold = 10;

    Event<const PointerEvent&> BeginDrag;
    Event<const PointerEvent&> Drag;
    Event<const PointerEvent&> EndDrag;
    /// A drag was tried while dragging is off.
    Event<const PointerEvent&> CancelDrag;

    /// Whether dragging is allowed. The component itself stays on, so that it still takes and cancels the gesture.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsBeginDrag() const { return _isBeginDrag; }

    /// The pixels in a canvas unit.
    virtual void Initialize(float scaleFactor) { _scaleFactor = scaleFactor; }

    void OnPointerBeginDrag(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;
    void OnPointerEndDrag(const PointerEvent& pointer) override;

    virtual void OnBeginDrag(const PointerEvent& pointer);
    virtual void OnDrag(const PointerEvent& pointer);
    virtual void OnEndDrag(const PointerEvent& pointer);
    virtual void OnCancelDrag(const PointerEvent& pointer);

private:
    void Begin(const PointerEvent& pointer);

    std::optional<Vector2> _beginPosition;
    float _scaleFactor = 1;
    bool _enabled = true;
    bool _isBeginDrag = false;
    bool _isCanceled = false;
};

} // namespace Korvel
