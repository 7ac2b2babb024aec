/*
 * Gives the small popups their content and buttons on top of BasePopup. CommonPopup,
 * ConnectionLostPopup and TrackingPopup turn a button click into an event of their own and leave
 * the hiding to whoever listens, while NoVideosPopup hides itself after a wait.
 */
#include "widgets/popups/CommonPopups.h"

#include "engine/ui/Text.h"
#include "framework/routines/Yielders.h"
#include "framework/transitions/Transitions.h"
#include "widgets/characters/Character.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

void CommonPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.OkButton->Click.Subscribe(this, [this] { Click.Raise(*this); });
}

const std::string& CommonPopup::Title() const {
    return _wiring.Title->GetText();
}

void CommonPopup::SetTitle(std::string title) {
    _wiring.Title->SetText(std::move(title));
}

const std::string& CommonPopup::Description() const {
    return _wiring.Description->GetText();
}

void CommonPopup::SetDescription(std::string description) {
    _wiring.Description->SetText(std::move(description));
}

void ConnectionLostPopup::ShowThen(Action hideCompleted) {
    const auto popup = PopupService::GetPopup<ConnectionLostPopup>();
    // Several callers can wait on the one popup: two calls before it hides leave two callbacks,
    // and the same hide runs both.
    popup->_waiting.push_back(std::move(hideCompleted));
    popup->Show();
}

void ConnectionLostPopup::OnCreated() {
    BasePopup::OnCreated();
    _okButton->Click.Subscribe(this, [this] { OK.Raise(*this); });
}

void ConnectionLostPopup::OnPopupHideCompleted() {
    // The list is emptied first, so that a listener or callback that calls ShowThen again waits
    // for the next hide and does not change the list being walked.
    const std::vector<Action> waiting = std::exchange(_waiting, {});
    BasePopup::OnPopupHideCompleted();
    for (const Action& callback : waiting)
        CallIfSet(callback);
}

void GameCompletedPopup::OnCreated() {
    BasePopup::OnCreated();
    _okButton->Click.Subscribe(Transitions::BackMenu);
}

void GameCompletedPopup::OnShow() {
    _character->SetAnimation("Shocked");
}

void NoVideosPopup::OnShow() {
    StartRoutine(HideLater());
}

Routine NoVideosPopup::HideLater() {
    co_await Yielders::Get(3);
    Hide();
}

void TrackingPopup::OnCreated() {
    BasePopup::OnCreated();
    _continueButton->Click.Subscribe(this, [this] { Continued.Raise(*this); });
}

} // namespace Korvel::Merge
