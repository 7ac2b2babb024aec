#include "framework/dragdrop/DragComponent.h"

namespace Korvel {

void DragComponent::OnPointerBeginDrag(const PointerEvent& pointer) {
    if (_enabled)
        OnBeginDrag(pointer);
    else
        OnCancelDrag(pointer);
}

void DragComponent::OnPointerDrag(const PointerEvent& pointer) {
    if (_enabled)
        OnDrag(pointer);
}

void DragComponent::OnPointerEndDrag(const PointerEvent& pointer) {
    if ((_isBeginDrag || _enabled) && !_isCanceled)
        OnEndDrag(pointer);
}

void DragComponent::OnBeginDrag(const PointerEvent& pointer) {
    // A position is left over when the last drag never reached its end, as a short one after a cancelled one does.
    // The distance counts from the press, not from the motion that woke the engine: a flick reaches the next cell in
    // that one motion and is let go there.
    if (_beginPosition)
        Begin(pointer);
    else
        _beginPosition = pointer.PressPosition;
}

void DragComponent::OnDrag(const PointerEvent& pointer) {
    if (!_beginPosition)
        return;
    if (_isBeginDrag) {
        GetNode().SetPosition(GetNode().Position() + pointer.Delta);
        Drag.Raise(pointer);
    } else if (Distance(*_beginPosition, pointer.Position) * _scaleFactor >= Threshold) {
        _isBeginDrag = true;
        Begin(pointer);
    }
}

void DragComponent::OnEndDrag(const PointerEvent& pointer) {
    _beginPosition.reset();
    _isBeginDrag = false;
    EndDrag.Raise(pointer);
}

void DragComponent::OnCancelDrag(const PointerEvent& pointer) {
    _isCanceled = true;
    CancelDrag.Raise(pointer);
}

void DragComponent::Begin(const PointerEvent& pointer) {
    _isCanceled = false;
    BeginDrag.Raise(pointer);
}

} // namespace Korvel
