#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace Korvel::Merge::Theme {

/// Makes the visible part of a button squash under the finger, and turn grey while the button is not interactable.
class ButtonFace : public Component {
public:
    explicit ButtonFace(Ref<Button> button) : _button(button) {}

private:
    void OnCreated() override;
    void Button_PressedChanged(bool isPressed);
    void Button_InteractableChanged(bool isInteractable);

    Ref<Button> _button;
    Tween _squash;
};

} // namespace Korvel::Merge::Theme
