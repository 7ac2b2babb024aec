/*
 * Keeps a mark in step with a stored flag that button clicks flip.
 */
#include "engine/ui/Toggle.h"

namespace Korvel::Engine {

void Toggle::SetOn(bool isOn) {
    _wiring.Mark->SetActive(isOn);
    if (std::exchange(_wiring.IsOn, isOn) != isOn)
        ValueChanged.Raise(isOn);
}

void Toggle::OnCreated() {
    _wiring.Button->Clicked.Subscribe(this, [this] { SetOn(!IsOn()); });
    // Sets the mark without raising ValueChanged, as the value stays the same.
    SetOn(IsOn());
}

} // namespace Korvel::Engine
