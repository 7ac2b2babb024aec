/*
 * Rewinds the picture and frees the button at each show; a press then plays the unlocking and
 * hides the popup when its time is up.
 */
#include "meta/maps/popups/NewMapPopup.h"

#include "engine/ui/Text.h"
#include "framework/audio/AudioService.h"
#include "framework/routines/Yielders.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {
namespace {

// Counted from the press. IUnlockAnimation does not report its end, so this has to follow any
// change in the animation's length.
constexpr float UnlockSeconds = 2.6f;

} // namespace

const std::string& NewMapPopup::Description() const {
    return _wiring.Description->GetText();
}

void NewMapPopup::SetDescription(std::string description) {
    _wiring.Description->SetText(std::move(description));
}

void NewMapPopup::OnCreated() {
    TypedTitlePopup::OnCreated();
    _wiring.UnlockButton->Click.Subscribe(this, &NewMapPopup::UnlockButton_Click);
}

void NewMapPopup::OnShow() {
    TypedTitlePopup::OnShow();
    _wiring.Animation->Rewind();
    _wiring.UnlockButton->SetInteractable(true);
}

void NewMapPopup::UnlockButton_Click() {
    // A second press would start another HideWhenUnlocked and raise Unlocked twice.
    _wiring.UnlockButton->SetInteractable(false);
    _wiring.Animation->Play();
    AudioService::Current().PlayOneShot("Unlocked");
    StartRoutine(HideWhenUnlocked());
}

Routine NewMapPopup::HideWhenUnlocked() {
    co_await Yielders::Get(UnlockSeconds);
    Hide();
    Unlocked.Raise(*this);
}

} // namespace Korvel::Merge
