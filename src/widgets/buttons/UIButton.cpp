/*
 * Turns the engine Button's signals into the game's own. The private handlers drop what arrives
 * while the component is disabled and call the virtual OnButton methods, whose base versions raise
 * Click, Down and Up.
 */
#include "widgets/buttons/UIButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioService.h"
#include "framework/audio/AudioType.h"
#include "framework/serialization/EnumName.h"
#include "framework/services/VibrationService.h"

namespace Korvel::Merge {

void UIButton::OnCreated() {
    // Inactive nodes are searched too, so a label that is hidden at creation is still found.
    _label = GetNode().GetInChildren<Engine::Text>(Inactive::Include);
    _button = GetNode().GetOrAdd<Engine::Button>();
    _button->Clicked.Subscribe(this, &UIButton::Button_Clicked);
    _button->PressedChanged.Subscribe(this, &UIButton::Button_PressedChanged);
}

bool UIButton::Interactable() const {
    return _button && _button->IsInteractable();
}

void UIButton::SetInteractable(bool interactable) {
    if (_button)
        _button->SetInteractable(interactable);
}

void UIButton::SetText(std::string text) {
    // Kept even when there is no label, so that GetText can answer.
    _buttonText = std::move(text);
    if (_label)
        _label->SetText(_buttonText);
}

void UIButton::OnButtonClick() {
    AudioService::Current().PlayOneShot(EnumName(AudioType::ButtonTap));
    VibrationService::Current().Selection();
    // Raised last, because a listener may destroy the button.
    Click.Raise(*this);
}

void UIButton::Button_Clicked() {
    if (IsEnabled())
        OnButtonClick();
}

/// Every Down gets its Up, or a button that is switched off under the finger would stay pressed in.
void UIButton::Button_PressedChanged(bool isPressed) {
    // A button disabled while pressed still gets its Up: on release the stored true meets false. A
    // press that begins while disabled compares false with false and raises neither.
    const bool isDown = isPressed && IsEnabled();
    if (std::exchange(_isDown, isDown) != isDown)
        isDown ? OnButtonDown() : OnButtonUp();
}

} // namespace Korvel::Merge
