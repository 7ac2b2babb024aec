/*
 * Turns the signals of the ShowHide on the node into the popup's events, and reports each change
 * to PopupService. OnCreated wires both sides and registers the popup, so it has to run before
 * anything else here. The service's announcements in turn make the popups recheck whether their
 * close buttons are covered.
 */
#include "widgets/popups/BasePopup.h"

#include "engine/animation/ShowHide.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

void BasePopup::OnCreated() {
    _popup = GetNode().Get<ShowHide>();
    _popup->ShowStarted.Subscribe(this, &BasePopup::OnPopupShowStarted);
    _popup->ShowCompleted.Subscribe(this, &BasePopup::OnPopupShowCompleted);
    _popup->HideStarted.Subscribe(this, &BasePopup::OnPopupHideStarted);
    _popup->HideCompleted.Subscribe(this, &BasePopup::OnPopupHideCompleted);
    if (_closeButton)
        _closeButton->Click.Subscribe(this, &BasePopup::OnCloseButtonClick);
    PopupService::AnyPopupOpened().Subscribe(this, &BasePopup::ShowCloseButtonOnTop);
    PopupService::AnyPopupClosed().Subscribe(this, &BasePopup::ShowCloseButtonOnTop);
    PopupService::Register(*this);
}

void BasePopup::ShowCloseButtonOnTop() {
    const bool isCovered = Visible() && (_isPanelOver || PopupService::Topmost() != this);
    const Ref<UIButton> button = CloseButton();
    // Without a button this returns before _isCovered changes, so OnCovered is not called for such
    // a popup.
    if (isCovered == _isCovered || !button)
        return;
    _isCovered = isCovered;
    button->GetNode().SetAlpha(isCovered ? 0 : 1);
    OnCovered(isCovered);
}

void BasePopup::SetPanelOver(bool isPanelOver) {
    _isPanelOver = isPanelOver;
    ShowCloseButtonOnTop();
}

void BasePopup::WarmAhead() {
    _popup->WarmAhead(WhileAlive(this, [this] {
        // The popup may have been opened by the time this runs, and OnWarm would then overwrite
        // what the player sees.
        if (!Visible())
            OnWarm();
    }));
}

bool BasePopup::Visible() const {
    return _popup->IsVisible();
}

void BasePopup::Show(bool immediately) {
    ChangeVisibility(true, immediately);
    // A listener may destroy the popup while it is being shown, so its node is touched only if it
    // is still alive.
    if (IsAlive())
        Layout::Rebuild(GetNode());
}

std::string BasePopup::GetName() const {
    return GetNode().Name();
}

void BasePopup::ChangeVisibility(bool visible, bool immediately) {
    if (visible)
        GetNode().SetAsLastSibling();
    _popup->ChangeVisibility(visible, immediately);
    if (IsAlive())
        PopupService::Announce(*this, visible);
}

void BasePopup::OnPopupShowStarted() {
    OnShow();
    ShowStarted.Raise(*this);
}

void BasePopup::OnPopupHideStarted() {
    OnHide();
    HideStarted.Raise(*this);
}

} // namespace Korvel::Merge
