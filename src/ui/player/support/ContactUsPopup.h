/*
 * Declares a popup that is handed its controls at construction and reports a press of its send
 * button through an event.
 */
#pragma once

#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class InputField;
}

namespace Korvel::Merge {

/// A small form that starts a support mail.
class ContactUsPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<UIButton> SendButton;
        Ref<InputField> Input;
    };

    Event<ContactUsPopup&> Sent;

    // The close button goes to the base, which leaves two controls to wire here.
    explicit ContactUsPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(wiring) {}

private:
    void OnCreated() override;
    void OnShow() override;
    void UpdateSendButton();
    void SendButton_Click();

    Wiring _wiring;
};

} // namespace Korvel::Merge
