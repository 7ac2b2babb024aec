/*
 * Hosts the page of one event at a time, made from a named template, and swaps it for a help panel
 * on request. The page's signals lead back here: Closed hides the popup, and Helped covers the
 * page until the help panel closes.
 */
#include "meta/events/popups/EventPopup.h"

#include "engine/scene/Templates.h"
#include "meta/events/GameEvent.h"
#include "meta/events/popups/BaseEventPopupItem.h"

namespace Korvel::Merge {

void EventPopup::Initialize(const std::string& item, std::string help, std::shared_ptr<GameEvent> event) {
    _helpPrefab = std::move(help);
    _eventName = event->EventName();
    // Stopped before the children go, so that no waiting routine shows an item of the previous
    // event.
    StopAllRoutines();
    _parent->DestroyChildren();

    _item = Templates::Instantiate<BaseEventPopupItem>(item, _parent);
    _item->Initialize(std::move(event));
    _item->Closed.Subscribe(this, &EventPopup::Close);
    _item->Helped.Subscribe(this, &EventPopup::Item_Helped);
}

void EventPopup::UpdateState(const GameEventPeriod& period) {
    if (_item)
        _item->UpdateState(period);
}

Ref<UIButton> EventPopup::CloseButton() const {
    if (_help)
        return _help->CloseButton();
    return _item ? _item->CloseButton() : nullptr;
}

void EventPopup::Close() {
    // Hiding comes first because GetName still returns the event's name until it is cleared.
    Hide();
    _eventName.clear();
}

Routine EventPopup::ShowItem() {
    co_await Wait::NextFrame();
    if (_item)
        _item->Show();
}

Routine EventPopup::ShowHelp() {
    co_await Wait::NextFrame();
    _help->Show();
}

void EventPopup::Item_Helped() {
    if (!_help) {
        _help = Templates::Instantiate<BoardEventHelpedPopupItem>(_helpPrefab, _parent);
        _help->Closed.Subscribe(this, &EventPopup::Help_Closed);
    }
    _item->Hide();
    StartRoutine(ShowHelp());
}

void EventPopup::Help_Closed() {
    // Emptied before the panel is destroyed, so CloseButton falls back to the page's button and
    // the next request makes a new panel.
    std::exchange(_help, nullptr)->Destruct();
    _item->Show();
}

} // namespace Korvel::Merge
