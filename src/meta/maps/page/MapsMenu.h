#pragma once

#include "data/player/MapPlayerData.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Templates.h"
#include "ui/menu/SwipyMenu.h"
#include "ui/screens/BaseMenu.h"
#include "ui/screens/FrozenList.h"

namespace Korvel::Merge {

class MapComponent;
class MapItem;
class MapManager;

/// The page that lists every map, the first at the bottom. A finished one can be visited again.
class MapsMenu : public BaseMenu, public ISubscriber<MapSubscriberMessage> {
public:
    struct Wiring {
        Ref<Node> Group;
        Ref<Merge::MapManager> MapManager;
        Ref<Menu::SwipyMenu> Swipy;
        Template<MapItem> Prefab;
        Template<MapItem> ComingPrefab;
        FrozenList List;
        /// Where a map is put for a visit.
        Ref<Node> MapContainer;
    };

    explicit MapsMenu(Wiring wiring) : BaseMenu(wiring.Group), _wiring(std::move(wiring)) {}

    void ChangeVisibility(bool visibility) override;
    void OnReceiveMessage(const MapSubscriberMessage&) override { Refresh(); }
    /// Plays the conversations of the quests that are done in a card's map.
    void Item_DialogueShowed(MapItem& item);

private:
    void OnStart() override;
    Routine Build();
    void Refresh();
    Routine ScrollTo(Ref<MapItem> item);

    void Item_Viewed(MapItem& item);
    Routine EnterReplay(std::string mapId);
    void Map_PresentationCompleted();
    Routine LeaveReplay();
    void SetCurrentMapActive(bool active);

    Wiring _wiring;
    /// In the order of the maps, with the card of those to come last.
    std::vector<Ref<MapItem>> _items;
    /// The one being visited.
    Ref<MapComponent> _map;
    Tween _tweener;
};

} // namespace Korvel::Merge
