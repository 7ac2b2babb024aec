#pragma once

#include "meta/maps/MapComponent.h"

namespace Korvel::Merge {

class BaseQuestPopup;
class EarnedAndNotepadManager;

/// Owns the current map, passes its events on to the rest of the game and opens its quests' popups. A map's template
/// is registered under the map's identifier.
class MapManager : public BaseComponent {
public:
    struct Wiring {
        Ref<Node> MapContainer;
        Ref<Merge::EarnedAndNotepadManager> EarnedAndNotepadManager;
    };

    Event<MapManager&, MapComponent&> MapLoaded;
    Event<MapManager&, MapComponent&> MapCompleted;
    Event<MapManager&, BaseMapQuest&> CollectStarted;
    Event<MapManager&, BaseMapQuest&> CollectCompleted;
    Event<MapManager&, BaseMapQuest&> QuestCompleted;
    Event<MapManager&, BaseMapQuest&> QuestShowStarted;
    Event<MapManager&, BaseMapQuest&> QuestShowCompleted;
    Event<MapManager&, const QuestList&> QuestChanged;

    explicit MapManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    Ref<MapComponent> Current() const { return _map; }
    Ref<Merge::EarnedAndNotepadManager> EarnedAndNotepadManager() const { return _wiring.EarnedAndNotepadManager; }
    bool IsCompleted() const { return _map && _map->IsCompleted(); }
    /// Of the main quests; null if there is no such quest.
    std::shared_ptr<QuestData> GetQuestData(int index) const;

    /// Where the record has no map to play, the last one before it becomes a backdrop, and MapLoaded is not raised.
    void Load(MapPlayerData& record);
    /// Has the art of the room that Load would show rasterised ahead, while nothing shows it yet.
    static void Warm(const MapPlayerData& record);
    /// A backdrop raises its ShowCompleted before this returns.
    void Begin();
    void QuestShow();
    /// Removes the map.
    void Reset();

private:
    void OnCreated() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { Reset(); }

    void CreateMap(std::shared_ptr<MapData> data);
    /// The map that Load shows for a record, and whether it is only a backdrop.
    static std::pair<std::shared_ptr<MapData>, bool> ShownMap(const MapPlayerData& record);
    void Register(MapComponent& map);
    template <class Argument>
    void Relay(Event<Argument>& from, const Event<MapManager&, Argument>& to);

    void Notepad_Click();
    void ShowPopup(BaseMapQuest& quest);
    void Popup_GoButtonClick(BaseQuestPopup& popup);

    Wiring _wiring;
    Ref<MapComponent> _map;
    std::shared_ptr<MapData> _data;
    bool _isBackdrop = false;
};

} // namespace Korvel::Merge
