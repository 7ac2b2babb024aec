/*
 * Keeps the send button disabled while the typed text is too short, and on a press starts the
 * mail, records it and raises Sent.
 */
#include "ui/player/support/ContactUsPopup.h"

#include "data/analytics/AnalyticsTracker.h"
#include "engine/ui/InputField.h"
#include "ui/player/support/MailSender.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

namespace {

constexpr int ShortestMessage = 10;

} // namespace

void ContactUsPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.SendButton->Click.Subscribe(this, &ContactUsPopup::SendButton_Click);
    _wiring.Input->ValueChanged.Subscribe(this, &ContactUsPopup::UpdateSendButton);
    UpdateSendButton();
}

void ContactUsPopup::OnShow() {
    // A reopened popup starts with an empty field, so the button is disabled again.
    _wiring.Input->SetText({});
    UpdateSendButton();
}

void ContactUsPopup::UpdateSendButton() {
    // Nine characters leave the button disabled, ten enable it.
    _wiring.SendButton->SetInteractable(_wiring.Input->CharacterCount() >= ShortestMessage);
}

void ContactUsPopup::SendButton_Click() {
    MailSender::Send({});
    AnalyticsTracker::Current().OnSentMail();
    Sent.Raise(*this);
}

} // namespace Korvel::Merge
