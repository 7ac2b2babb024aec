/*
 * Shows and hides the panel through its ShowHide group, and listens to the close button only
 * between OnEnabled and OnDisabled, so that enabling it again does not subscribe twice.
 */
#include "widgets/popups/BaseEventHelpedPopupItem.h"

#include "engine/animation/ShowHide.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void BaseEventHelpedPopupItem::Show() {
    _wiring.Group->Show();
}

void BaseEventHelpedPopupItem::Hide() {
    _wiring.Group->Hide(true);
}

void BaseEventHelpedPopupItem::OnEnabled() {
    _wiring.CloseButton->Click.Subscribe(this, &BaseEventHelpedPopupItem::OnClosed);
}

void BaseEventHelpedPopupItem::OnDisabled() {
    _wiring.CloseButton->Click.Unsubscribe(this);
}

} // namespace Korvel::Merge
