/*
 * Drives a single toast. Show sets its icon and text, moves it in and starts a timer; a click or
 * the end of the timer leads to OnHide, which moves it out again.
 */
#include "widgets/overlays/Alert.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/tweeners/Tweeners.h"

namespace Korvel::UI {

void AlertView::OnCreated() {
    GetNode().GetOrAdd<Button>()->Clicked.Subscribe(this, &AlertView::OnButtonClick);
}

const std::string& AlertView::Message() const {
    return _messageText->GetText();
}

void AlertView::SetMessage(std::string message) {
    _messageText->SetText(std::move(message));
}

const Sprite& AlertView::Icon() const {
    return _iconImage->GetSprite();
}

void AlertView::SetIcon(Sprite icon) {
    _iconImage->SetSprite(std::move(icon));
}

void Alert::OnCreated() {
    _view->Click.Subscribe(this, &Alert::OnHide);
}

void Alert::Show(const std::string& message, const std::string& sprite) {
    // A timer left over from the previous message would hide the new one too early, so each
    // message gets its full standby time.
    _closeTimer.Stop();
    OnShow(message, sprite);
}

void Alert::Show(const std::string& message, AlertType type) {
    switch (type) {
    case AlertType::Warning: return Show(message, _model.WarningSprite.Name());
    case AlertType::Error: return Show(message, _model.ErrorSprite.Name());
    case AlertType::Info: return Show(message, _model.InfoSprite.Name());
    case AlertType::Success: return Show(message, _model.SuccessSprite.Name());
    }
    // Reached by a type that has no case above, which is shown with an empty sprite name.
    Show(message, std::string());
}

void Alert::OnShow(const std::string& message, const Sprite& sprite) {
    _isShow = true;
    _view->SetIcon(sprite);
    _view->SetMessage(message);
    SetAnchoredPosition(true);
    if (_model.StandbyTime != 0)
        _closeTimer = StartRoutine(HideAfterStandby());
}

void Alert::OnHide() {
    _isShow = false;
    // After a click the wait is still pending, and would otherwise run OnHide a second time.
    _closeTimer.Stop();
    SetAnchoredPosition(false);
}

void Alert::SetAnchoredPosition(bool isShow) {
    // Without a tweener on the node the icon and text still change, but nothing moves.
    if (const auto tweener = _view->GetNode().Get<Tweener::AnchoredPositionTweener>())
        isShow ? tweener->Play() : tweener->Back();
}

Routine Alert::HideAfterStandby() {
    co_await Wait::Seconds(_model.StandbyTime);
    OnHide();
}

} // namespace Korvel::UI
