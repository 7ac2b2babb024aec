/*
 * Looks the title up once, then types it afresh at each show, emptying it on creation and on
 * hiding so that no old title stands there before the typing starts.
 */
#include "meta/maps/popups/MapCompletedPopup.h"

#include "engine/ui/TextReveal.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void TypedTitlePopup::OnCreated() {
    BasePopup::OnCreated();
    _text = Localization::GetText(Localization::UI_TEXT, _key);
    _player->ShowText({});
}

void TypedTitlePopup::OnShow() {
    BasePopup::OnShow();
    _player->ShowText(_text);
}

void TypedTitlePopup::OnHide() {
    _player->Stop();
    _player->ShowText({});
    BasePopup::OnHide();
}

} // namespace Korvel::Merge
