#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Korvel::Merge::Theme {

/// Makes the visible part of a button squash under the finger, and turn grey while the button is not interactable:
/// the face, and the outlines of its captions, which in the colour of the face's tone would read as a button to press.
class ButtonFace : public Component {
public:
    explicit ButtonFace(Ref<Button> button) : _button(button) {}

private:
    void OnCreated() override;
    void Button_PressedChanged(bool isPressed);
    void Button_InteractableChanged(bool isInteractable);

    Ref<Button> _button;
    Tween _squash;
    /// The captions that have turned grey, with the outlines that they had.
    std::vector<std::pair<Ref<Text>, Color>> _outlines;
};

} // namespace Korvel::Merge::Theme
