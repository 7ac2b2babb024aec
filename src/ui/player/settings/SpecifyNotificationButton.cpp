/*
 * Keeps a switch, its stored setting and its label in step for one notification type. A tap and
 * SetState both end in Store, while ShowAhead changes only what is seen. The settings hold
 * "disabled" and the switch shows "on", so the value is inverted on its way between them.
 */
#include "ui/player/settings/SpecifyNotificationButton.h"

#include "data/player/PlayerData.h"
#include "engine/ui/Text.h"
#include "framework/serialization/EnumName.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void SpecifyNotificationButton::OnCreated() {
    UIButton::OnCreated();
    _switch->Changed.Subscribe(this, [this](SwitchButton&, bool isOn) { Store(!isOn, false); });
}

void SpecifyNotificationButton::OnStart() {
    UIButton::OnStart();
    // CreateRows sets the type only after the row has been made, so the label waits for the start.
    SetLabel(Localization::GetSpecifyNotificationDescription(EnumName(_type)));
}

void SpecifyNotificationButton::SetLabel(std::string text) {
    _description->SetText(std::move(text));
}

void SpecifyNotificationButton::SetState(bool isDisabled, bool affectButtonInteractable) {
    _switch->SetOn(!isDisabled);
    Store(isDisabled, affectButtonInteractable);
}

void SpecifyNotificationButton::ShowAhead(bool isDisabled, bool affectButtonInteractable) {
    SetLabel(Localization::GetSpecifyNotificationDescription(EnumName(_type)));
    _switch->SetOn(!isDisabled);
    if (!isDisabled || affectButtonInteractable)
        _switch->SetInteractable(!isDisabled);
}

void SpecifyNotificationButton::Store(bool isDisabled, bool affectButtonInteractable) {
    PlayerData::Settings().SetLocalNotificationTypeDisabled(_type, isDisabled);
    // Enabling always unlocks the switch; disabling locks it only on request. A tap passes false,
    // so a kind that the player turns off can be turned on again.
    if (!isDisabled || affectButtonInteractable)
        _switch->SetInteractable(!isDisabled);
}

} // namespace Korvel::Merge
