#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/events/GameEventPeriod.h"
#include "framework/core/BaseComponent.h"
#include "framework/serialization/OrderedMap.h"
#include "framework/time/IUpdateable.h"

namespace Korvel::Merge {

class CustomerTaskManager;
class EventButton;
class EventPopup;
class GameEvent;
class LevelManager;
class UIButton;

/// Runs the timed events that the player's level allows: gives each a button, starts and ends it by its period, and
/// queues its popup until it has been seen that day.
class EventManager : public BaseComponent, public IUpdateable {
public:
    struct Wiring {
        Ref<Node> ButtonsParent;
        Ref<CustomerTaskManager> CustomerManager;
        Ref<Merge::LevelManager> LevelManager;
    };

    explicit EventManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    CustomerTaskManager& CustomerManager() const { return _wiring.CustomerManager; }
    EventPopup& Popup();

    /// Once the board has been built.
    void Initialize();
    /// Null for an event that is over and done with, or that cannot run.
    std::shared_ptr<GameEvent> CreateEvent(const std::string& name);
    /// False if the event has nothing to show yet.
    bool ShowEventPopup(GameEvent& event);
    void PopupUpdateTime(const GameEventPeriod& period);

    void OnUpdated() override;
    void OnFocused(bool, float) override {}

private:
    struct EventData {
        GameEventPeriod Period;
        /// Null for an event without a button.
        Ref<EventButton> Button;
        std::shared_ptr<Merge::GameEvent> GameEvent;
    };

    Ref<EventButton> CreateButton(const std::string& name, const GameEventPeriod& period);
    void UpdateEvents();
    void RemoveEvent(const std::string& name);
    void Button_Click(UIButton& button);
    void LevelManager_Changed();
    void Popup_HideStarted();

    Wiring _wiring;
    Ref<EventPopup> _popup;
    OrderedMap<std::string, EventData> _events;
    /// Those that wait for a higher level.
    std::vector<std::string> _notAvailableEvents;
    /// That of the event whose popup is showing.
    std::optional<GameEventPeriod> _popupPeriod;
};

} // namespace Korvel::Merge
