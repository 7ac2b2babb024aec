/*
 * Creates the player's events and drives them through their periods. Initialize sorts the listed
 * events into those that can run now, which CreateEvent checks and stores with a button, and those
 * that wait for a level, which LevelManager_Changed picks up later. From then on OnUpdated
 * compares each stored event with its period to begin or end it, and refreshes the countdowns.
 * Popups are opened from a button or through queued commands; closing the popup of an ended event
 * removes that event. The _events map is what ties these steps together: an event without an entry
 * is neither updated nor shown.
 */
#include "meta/events/EventManager.h"

#include <fmt/format.h>

#include "data/catalogues/EventVisuals.h"
#include "data/events/PlayerEvents.h"
#include "data/player/PlayerData.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"
#include "meta/events/BoardGameEventProgressData.h"
#include "meta/events/EventButton.h"
#include "meta/events/GameEvent.h"
#include "meta/events/GameEventQueueCommand.h"
#include "meta/events/popups/EventPopup.h"
#include "meta/level/LevelManager.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"

namespace Korvel::Merge {
namespace {

/// Why an event of the backend cannot run on this version of the game; empty if it can.
std::string FindFault(const std::string& name, const GameEvent* event) {
    if (!event)
        return "it has no definition";
    const auto period = PlayerData::Events().GetEventPeriod(name);
    if (!period || !PlayerData::Events().GetPlayerData(name))
        return "its run has no period or no data of the player";
    // The dates are parsed only to find out whether they throw; the results are not used.
    try {
        DateTimeParser::From(period->Start);
        DateTimeParser::From(period->End);
    } catch (const DateFormatError& error) {
        return fmt::format("its run's period is no span of dates: {}", error.what());
    }
    const auto visual = EventVisualDataManager::GetData(name);
    // The event's own check comes last, once its data, its dates and its popup template have been
    // found.
    return visual && Templates::Exists(visual->Item) ? event->FindFault() : "it has no popup in the catalogue";
}

} // namespace

void EventManager::Initialize() {
    TimerController::Register(this);
    _wiring.ButtonsParent->DestroyChildren();
    // Emptied together with the buttons, since CreateButton returns the button of an existing
    // entry and would otherwise hand out a destroyed one.
    _events.Clear();
    _notAvailableEvents.clear();

    const PlayerEvents& events = PlayerData::Events();
    // One that does not run this time keeps its progress, but what it left on the board is of no more use.
    for (const std::string& name : events.RemovedDatas().Keys()) {
        // The event is created just to run its Remove and is not stored; a kind that cannot be
        // created is passed over.
        if (const auto event = GameEvent::Create(events.GetRemovedGameEvent(name)))
            event->Remove();
    }
    for (const std::string& name : events.Datas().Keys()) {
        if (!events.IsListed(name))
            continue;
        // An event below its level only has its name kept. One that can run gets its entry and
        // button in CreateEvent even if CanShowed then keeps its popup out of the queue.
        if (!events.IsAvailable(name))
            _notAvailableEvents.push_back(name);
        else if (const auto event = CreateEvent(name); event && event->CanShowed())
            QueueCommandExecutor::Add(std::make_shared<GameEventQueueCommand>(*this, event));
    }
    if (!_notAvailableEvents.empty())
        _wiring.LevelManager->Changed.Subscribe(this, &EventManager::LevelManager_Changed);
}

std::shared_ptr<GameEvent> EventManager::CreateEvent(const std::string& name) {
    const auto event = GameEvent::Create(PlayerData::Events().GetGameEvent(name));
    if (event)
        event->Initialize(name, *this);
    // This has to come before the period and the catalogue entry are used, because the code below
    // and CreateButton dereference both without a check.
    if (const std::string fault = FindFault(name, event.get()); !fault.empty()) {
        Log::Warning(fmt::format("The event {} is skipped: {}.", name, fault));
        return nullptr;
    }

    const GameEventPeriod period = *PlayerData::Events().GetEventPeriod(name);
    const GameEventState phase = period.GetState();
    // Won rewards are the player's: a run that ended with a tier unpaid is offered again, even one that ended in play
    // and was saved as ended while its claim stood open.
    if (phase == GameEventState::End && event->IsClaimed() &&
        (event->State() == GameEventState::NotStart || event->State() == GameEventState::End)) {
        PlayerData::Events().Remove(name);
        return nullptr;
    }

    const Ref<EventButton> button = CreateButton(name, period);
    // An ended run begins only for its open rewards, and a current one unless it is completed and
    // claimed. One that still waits gets its button now and is begun by UpdateEvents when its
    // period starts.
    if (phase == GameEventState::End ? !event->IsClaimed()
                                     : phase == GameEventState::Start && !event->IsCompletedAndClaimed())
        event->Begin();
    // Stored last, so an event that was refused or removed above leaves no entry.
    _events[name] = {period, button, event};
    return event;
}

Ref<EventButton> EventManager::CreateButton(const std::string& name, const GameEventPeriod& period) {
    // Creating an event again under the same name keeps its button instead of adding a second one
    // to the row.
    if (const EventData* existing = _events.Find(name))
        return existing->Button;
    const auto visual = EventVisualDataManager::GetData(name);
    if (visual->Button.empty())
        return nullptr;
    const auto button = Templates::Instantiate<EventButton>(visual->Button, _wiring.ButtonsParent);
    button->Click.Subscribe(this, &EventManager::Button_Click);
    button->Initialize(name, period);
    return button;
}

void EventManager::RemoveEvent(const std::string& name) {
    // A copy, because removing the entry would destroy the original. It also holds the event until
    // it has been destructed and handed to Frame::Retire.
    const EventData data = _events.At(name);
    _events.Remove(name);
    if (data.Button)
        data.Button->Destruct();
    data.GameEvent->Destruct();
    Frame::Retire(data.GameEvent);
}

void EventManager::LevelManager_Changed() {
    PlayerEvents& events = PlayerData::Events();
    // The list is emptied before the walk, so names that still have to wait can be put back
    // without changing the sequence being walked.
    for (const std::string& name : std::exchange(_notAvailableEvents, {})) {
        if (!events.IsAvailable(name)) {
            _notAvailableEvents.push_back(name);
            continue;
        }
        const BoardGameEventProgressData& record = BoardGameEventProgressData::Get(name);
        // Only an event whose run is still open and whose record is untouched is queued now; one
        // that has ended or was started before is removed instead.
        if (record.IsEnded() || record.State() != GameEventState::NotStart) {
            events.Remove(name);
            continue;
        }
        // Queued by name, since no GameEvent has been created for it yet.
        QueueCommandExecutor::Add(std::make_shared<GameEventQueueCommand>(*this, name));
    }
    if (_notAvailableEvents.empty())
        _wiring.LevelManager->Changed.Unsubscribe(this);
}

void EventManager::OnUpdated() {
    // The period is tested first because Popup() creates the popup on first use, which a mere
    // update should not cause.
    if (_popupPeriod && Popup().Visible())
        PopupUpdateTime(*_popupPeriod);
    UpdateEvents();
}

void EventManager::UpdateEvents() {
    for (const auto& [name, data] : _events) {
        GameEvent& event = *data.GameEvent;
        event.Update(data.Period);
        if (data.Button)
            data.Button->UpdateState();

        const GameEventState phase = data.Period.GetState();
        // Both branches also ask IsRunning, so an event that already matches its phase is left
        // alone. While the period waits, neither applies.
        if (phase == GameEventState::End && event.IsRunning()) {
            event.End();
        } else if (phase == GameEventState::Start && !event.IsRunning()) {
            event.Begin();
            // One that could not show while it waited has its popup shown by the next run of the queue.
            if (event.CanShowed())
                QueueCommandExecutor::Add(std::make_shared<GameEventQueueCommand>(*this, data.GameEvent));
        }
    }
}

EventPopup& EventManager::Popup() {
    // The handlers below are attached only when the popup is first fetched, so each of them is
    // subscribed once.
    if (_popup)
        return _popup;
    _popup = PopupService::GetPopup<EventPopup>();
    // Sets the countdown as the popup begins to show, without waiting for the next update.
    _popup->ShowStarted.Subscribe(this, [this] {
        if (_popupPeriod)
            PopupUpdateTime(*_popupPeriod);
    });
    _popup->ShowCompleted.Subscribe(this, [this] {
        // The entry is looked up by name at this moment, since the event may have been removed
        // since the popup was opened.
        if (const EventData* data = _events.Find(_popup->EventName()))
            data->GameEvent->OnShowed();
    });
    _popup->HideStarted.Subscribe(this, &EventManager::Popup_HideStarted);
    // Kept until the popup is fully hidden, so that the countdown can go on during the closing
    // animation even if Popup_HideStarted has removed the event.
    _popup->HideCompleted.Subscribe(this, [this] { _popupPeriod.reset(); });
    return _popup;
}

bool EventManager::ShowEventPopup(GameEvent& event) {
    const EventData* data = _events.Find(event.EventName());
    // Before its start an event is shown only if it has a news popup; otherwise a click on its
    // button has no effect.
    if (!data || (!event.IsNewsPopupShow() && data->Period.GetState() == GameEventState::Wait))
        return false;
    // Set before Show, because the ShowStarted handler reads it.
    _popupPeriod = data->Period;
    const auto visual = EventVisualDataManager::GetData(event.EventName());
    Popup().Initialize(visual->Item, visual->Helped, data->GameEvent);
    Popup().Show();
    return true;
}

void EventManager::PopupUpdateTime(const GameEventPeriod& period) {
    Popup().UpdateState(period);
}

void EventManager::Popup_HideStarted() {
    const std::string name = _popup->EventName();
    // An event that ends keeps its entry until its popup closes, so its button can still open the
    // popup for the outcome.
    if (const EventData* data = _events.Find(name); data && data->GameEvent->IsEnded())
        RemoveEvent(name);
}

void EventManager::Button_Click(UIButton& button) {
    // The cast holds because CreateButton attaches this handler to EventButton instances only.
    if (const EventData* data = _events.Find(static_cast<EventButton&>(button).EventName()))
        ShowEventPopup(*data->GameEvent);
}

} // namespace Korvel::Merge
