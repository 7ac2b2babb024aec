/*
 * Raises a state event only when its flag really changes, and sends taps and direct clicks through
 * one check.
 */
#include "engine/ui/Button.h"

namespace Korvel::Engine {

void Button::SetInteractable(bool interactable) {
    // Stored before the event is raised, so that a listener reading the button sees the new state.
    if (std::exchange(_isInteractable, interactable) != interactable)
        InteractableChanged.Raise(interactable);
}

bool Button::Reacts() const {
    return _isInteractable && IsActiveAndEnabled() && GetNode().IsInteractableInHierarchy();
}

void Button::Click() {
    if (Reacts())
        Clicked.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(_isPressed, pressed) != pressed)
        PressedChanged.Raise(pressed);
}

} // namespace Korvel::Engine
