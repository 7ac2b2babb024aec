/*
 * Keeps at most one map on stage and passes its events on as its own. Load replaces the map with
 * the one that fits the player's record, and Begin then starts it. A click on a marker or on the
 * notepad opens a quest popup, and its Go button executes the quest on the map.
 */
#include "meta/maps/MapManager.h"

#include "board/customers/CustomerNotepad.h"
#include "board/customers/EarnedAndNotepadManager.h"
#include "data/config/DataService.h"
#include "data/maps/MapData.h"
#include "data/player/MapPlayerData.h"
#include "data/prices/Consumer.h"
#include "meta/maps/popups/QuestPopups.h"

namespace Korvel::Merge {

void MapManager::OnCreated() {
    if (_wiring.EarnedAndNotepadManager)
        _wiring.EarnedAndNotepadManager->Notepad().Click.Subscribe(this, &MapManager::Notepad_Click);
}

void MapManager::OnDestroy() {
    Reset();
    BaseComponent::OnDestroy();
}

std::shared_ptr<QuestData> MapManager::GetQuestData(int index) const {
    return _data && index >= 0 && index < std::ssize(_data->Quests) ? _data->Quests[index] : nullptr;
}

std::pair<std::shared_ptr<MapData>, bool> MapManager::ShownMap(const MapPlayerData& record) {
    const auto maps = DataService::Current().GetMaps();
    const int index = record.MapIndex();
    const bool isListed = index >= 0 && index < std::ssize(*maps);
    // The flag marks a backdrop, shown when the player's own map cannot be. With five maps, index
    // 5 gives the last one, at 4. Index 3 without a template gives map 2. The first map must have
    // a template, as there is none before it.
    if (!isListed || !Templates::Exists((*maps)[index]->ID))
        return {maps->at(isListed ? index - 1 : maps->size() - 1), true};
    return {(*maps)[index], false};
}

void MapManager::Warm(const MapPlayerData& record) {
    // Makes the same choice as Load, so the template warmed is the one that Load will instantiate
    // for this record.
    Templates::Warm(ShownMap(record).first->ID);
}

void MapManager::Load(MapPlayerData& record) {
    Reset();
    auto [data, isBackdrop] = ShownMap(record);
    _isBackdrop = isBackdrop;
    CreateMap(std::move(data));
    // A backdrop gets no record and no subscriptions, and MapLoaded is not raised for it.
    if (_isBackdrop)
        return;
    _map->Initialize(_data, record);
    Register(_map);
    MapLoaded.Raise(*this, _map);
}

void MapManager::CreateMap(std::shared_ptr<MapData> data) {
    _data = std::move(data);
    _map = Templates::Instantiate<MapComponent>(_data->ID, _wiring.MapContainer);
    _map->GetNode().SetAsFirstSibling();
}

template <class Argument>
void MapManager::Relay(Event<Argument>& from, const Event<MapManager&, Argument>& to) {
    // The target is held by reference, so it must be an event that lives as long as the
    // subscription, such as a member of this manager.
    from.Subscribe(this, [this, &to](Argument argument) { to.Raise(*this, argument); });
}

void MapManager::Register(MapComponent& map) {
    Relay(map.Completed, MapCompleted);
    Relay(map.CollectStarted, CollectStarted);
    Relay(map.CollectCompleted, CollectCompleted);
    Relay(map.QuestCompleted, QuestCompleted);
    Relay(map.QuestShowStarted, QuestShowStarted);
    Relay(map.QuestShowCompleted, QuestShowCompleted);
    Relay(map.QuestChanged, QuestChanged);
    map.QuestClick.Subscribe(this, &MapManager::ShowPopup);
}

void MapManager::Begin() {
    if (_map)
        _isBackdrop ? _map->ShowAllQuest() : _map->Begin();
}

void MapManager::QuestShow() {
    if (_map)
        _map->QuestsShow();
}

void MapManager::Reset() {
    // The member is cleared first, so anything that calls back during the teardown finds no map.
    if (const Ref<MapComponent> map = std::exchange(_map, nullptr)) {
        map->Destruct();
        // Nothing more must be heard of it, not even in what is left of this frame.
        map->GetNode().DestroyNow();
    }
}

void MapManager::Notepad_Click() {
    if (!_map)
        return;
    for (const Ref<BaseMapQuest>& quest : _map->GetQuests()) {
        // The main quest is tried before the extra ones. If no open quest has an active consumer,
        // the click does nothing.
        if (quest->Data()->Consumer->IsActive()) {
            ShowPopup(quest);
            return;
        }
    }
}

void MapManager::ShowPopup(BaseMapQuest& quest) {
    const Ref<BaseQuestPopup> popup = quest.GetPopup();
    const auto release = [this, popup] {
        popup->GoButtonClick.Unsubscribe(this);
        popup->PlayButtonClick.Unsubscribe(this);
        popup->HideStarted.Unsubscribe(this);
    };
    // It may be up already, and one Go must never pay twice.
    release();
    popup->Show();
    popup->GoButtonClick.Subscribe(this, &MapManager::Popup_GoButtonClick);
    popup->PlayButtonClick.Subscribe(this, [popup] { popup->Hide(true); });
    // The handlers go when hiding starts, not when it ends, so a second press on Go while the
    // popup closes has no effect.
    popup->HideStarted.Subscribe(this, release);
}

void MapManager::Popup_GoButtonClick(BaseQuestPopup& popup) {
    _map->QuestExecute(popup.Quest());
    popup.Hide(true);
}

} // namespace Korvel::Merge
