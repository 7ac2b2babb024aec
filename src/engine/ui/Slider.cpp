/*
 * Keeps a value within its range and shows it through a fill and a handle. Presses, drags and
 * range changes go through SetValue, which limits the value and raises the event if it changed.
 */
#include "engine/ui/Slider.h"

namespace Korvel::Engine {

void Slider::SetRange(float min, float max) {
    _wiring.Min = min;
    _wiring.Max = max;
    SetValue(_value);
}

void Slider::SetValue(float value) {
    value = std::clamp(_wiring.WholeNumbers ? std::nearbyint(value) : value, Min(), std::max(Min(), Max()));
    const bool hasChanged = std::exchange(_value, value) != value;
    // Updated even for an unchanged value, since a new range moves it: 5 is at 0.5 in 0 to 10, but
    // at 0.25 in 0 to 20.
    if (_wiring.Fill)
        _wiring.Fill->SetFillAmount(NormalizedValue());
    if (_wiring.Handle)
        _wiring.Handle->SetAnchors({NormalizedValue(), 0.5f}, {NormalizedValue(), 0.5f});
    if (hasChanged)
        ValueChanged.Raise(value);
}

void Slider::OnCreated() {
    // A mere bar must not swallow the taps and drags of what it lies on.
    if (!_wiring.Handle) {
        GetNode().SetHitTarget(false);
        SetEnabled(false);
    }
    SetValue(_value);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    const Rect bounds = GetNode().Bounds();
    if (GetNode().IsInteractableInHierarchy() && !bounds.IsEmpty())
        SetValue(Lerp(Min(), Max(), (event.Position.X - bounds.Min.X) / bounds.Width()));
}

} // namespace Korvel::Engine
