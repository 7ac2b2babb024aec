/*
 * Holds the on/off state and keeps the look in step with it. Clicks and outside calls both go
 * through SetOn, which redraws and raises Restyled only on a real change; a click then raises
 * Changed as well. Captions listen to Restyled, so they also follow changes made by SetOn.
 */
#include "widgets/buttons/SwitchButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void SwitchButton::OnCreated() {
    _button = GetNode().GetOrAdd<UIButton>();
    _button->Click.Subscribe(this, &SwitchButton::Button_Click);
    // Draws the starting state directly, because SetOn would see no change and do nothing.
    OnChanged(IsOn());
}

void SwitchButton::SetOn(bool isOn) {
    if (std::exchange(_wiring.IsOn, isOn) != isOn)
        OnChanged(isOn);
}

bool SwitchButton::Interactable() const {
    return _button->Interactable();
}

void SwitchButton::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
}

void SwitchButton::OnChanged(bool isOn) {
    if (_wiring.Toggle)
        _wiring.Toggle->SetSprite(isOn ? _wiring.ActiveSprite : _wiring.InactiveSprite);
    // With IsReverse, on gives true != true, so the tick hides, and off gives false != true, so it
    // shows.
    if (_wiring.Tick)
        _wiring.Tick->GetNode().SetActive(isOn != _wiring.IsReverse);
    Restyled.Raise(isOn);
}

void SwitchButton::Button_Click() {
    // Without IsToggle this is true for every click, so a click on a switch that is already on
    // ends at the next check and raises nothing.
    const bool isOn = !_wiring.IsToggle || !IsOn();
    if (isOn == IsOn())
        return;
    SetOn(isOn);
    Changed.Raise(*this, isOn);
}

void SwitchButtonTextExtension::OnCreated() {
    SwitchButton& button = GetNode().Get<SwitchButton>();
    button.Restyled.Subscribe(this, &SwitchButtonTextExtension::UpdateCaption);
    // The button may have raised its first Restyled before this subscription, so the caption is
    // set once by hand.
    UpdateCaption(button.IsOn());
}

void SwitchButtonTextExtension::UpdateCaption(bool isOn) {
    if (_text)
        _text->SetText(Localization::GetSwitchButtonOnOffText(_localizedTextId, isOn));
}

} // namespace Korvel::Merge
