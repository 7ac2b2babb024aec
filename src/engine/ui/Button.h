#pragma once

#include "engine/ui/Pointer.h"

namespace Korvel::Engine {

/// Makes its node clickable. It has no look of its own: a face listens to the two state events.
class Button : public Component, public IPressHandler {
public:
    Event<> Clicked;
    Event<bool> PressedChanged;
    Event<bool> InteractableChanged;

    /// A button that is not interactable still stops the pointer.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    /// Whether a click would count, which also depends on the nodes above.
    bool Reacts() const;
    bool IsPressed() const { return _isPressed; }
    /// As a tap would: it counts only when the button reacts.
    void Click();

private:
    void OnDisabled() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent&) override { SetPressed(Reacts()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override;
    void SetPressed(bool pressed);

    bool _isInteractable = true;
    bool _isPressed = false;
};

} // namespace Korvel::Engine
