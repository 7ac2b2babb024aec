#pragma once

#include "data/player/SettingsData.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class SwitchButton;

/// The row that switches one kind of notification on and off.
class SpecifyNotificationButton : public UIButton {
public:
    SpecifyNotificationButton(Ref<Text> label, Ref<SwitchButton> toggle) : _description(label), _switch(toggle) {}

    NotificationType Type() const { return _type; }
    void SetType(NotificationType type) { _type = type; }
    void SetLabel(std::string text);
    /// Also stores the state. With `affectButtonInteractable`, a disabled kind cannot be switched back on.
    void SetState(bool isDisabled, bool affectButtonInteractable);
    /// Shows the state as SetState does, storing nothing, and the label that its start gives it, which it has not had:
    /// for a popup drawn unseen before it first shows.
    void ShowAhead(bool isDisabled, bool affectButtonInteractable);

private:
    void OnCreated() override;
    void OnStart() override;
    void Store(bool isDisabled, bool affectButtonInteractable);

    Ref<Text> _description;
    Ref<SwitchButton> _switch;
    NotificationType _type{};
};

} // namespace Korvel::Merge
