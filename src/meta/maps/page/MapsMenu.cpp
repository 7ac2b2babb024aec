/*
 * Builds the cards, keeps their looks in step with the player's progress and runs visits to
 * finished maps. A visit goes from Item_Viewed to EnterReplay, then through the map's own
 * Presentation to Map_PresentationCompleted and LeaveReplay. Both ways, input is locked before the
 * fade begins, and pages and maps are swapped while the screen is covered. The visited map lives
 * in _map from EnterReplay to LeaveReplay, and the current map is switched off for that time.
 */
#include "meta/maps/page/MapsMenu.h"

#include "data/config/DataService.h"
#include "data/counters/StatisticsData.h"
#include "data/maps/MapData.h"
#include "data/player/PlayerData.h"
#include "framework/routines/Yielders.h"
#include "framework/transitions/Transitions.h"
#include "meta/maps/MapManager.h"
#include "meta/maps/page/MapItem.h"
#include "widgets/App.h"
#include "widgets/dialogue/DialogueService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

constexpr char LockKey[] = "MapsMenu";

void Unlock() {
    App::EnabledEventSystem(LockKey);
}

void LockAndFade(Action covered) {
    App::DisabledEventSystem(LockKey);
    Transitions::Fade().ChangeVisibility(true, false, {}, std::move(covered));
}

} // namespace

void MapsMenu::OnStart() {
    StartRoutine(Build());
    PlayerData::Map().Subscribe(this);
    BaseMenu::OnStart();
}

void MapsMenu::ChangeVisibility(bool visibility) {
    _wiring.List.ScrollView->SetEnabled(visibility);
    BaseMenu::ChangeVisibility(visibility);
}

Routine MapsMenu::Build() {
    co_await Wait::NextFrame();
    const auto add = [this](const Template<MapItem>& prefab) {
        _items.push_back(prefab(_wiring.List.Content));
        // Each new card becomes the first sibling, so the scene holds the cards in the reverse
        // order of _items: for maps A, B and C it reads coming, C, B, A.
        _items.back()->GetNode().SetAsFirstSibling();
        return _items.back();
    };

    int order = 0;
    const auto maps = DataService::Current().GetMaps();
    for (const std::shared_ptr<MapData>& map : *maps) {
        // Counts a map without visuals too, though it gets no card: if the second of three has
        // none, the cards show 1 and 3, and the coming one 4.
        ++order;
        if (const std::optional<MapsVisualData> visual = MapsVisualDataManager::GetData(map->ID)) {
            const Ref<MapItem> item = add(_wiring.Prefab);
            item->Initialize(*visual, Localization::GetMapName(map->ID), static_cast<int>(map->Quests.size()), order);
            item->Viewed.Subscribe(this, &MapsMenu::Item_Viewed);
            // Initialize leaves the card looking current, so it is locked here until Refresh
            // decides otherwise.
            item->IsDisabled();
        }
    }
    const Ref<MapItem> coming = add(_wiring.ComingPrefab);
    coming->SetOrder(order + 1);
    coming->SetOrderTextColorAlpha(1);
    Refresh();

    co_await Wait::NextFrame();
    _wiring.List.Freeze();
}

void MapsMenu::Refresh() {
    // Leaves out the card of the maps to come, which has no state of its own. If a message arrives
    // before Build has added cards, this is -1 and the loop does nothing.
    const int mapCards = static_cast<int>(_items.size()) - 1;
    for (int index = 0; index < mapCards; ++index) {
        MapItem& item = _items[index];
        // Being done is tested first, so it wins over being current. With both counters at 2,
        // cards 0 and 1 are done and card 2 is current. The loop stops there, and the later cards
        // keep the locked look that Build gave them.
        if (index < PlayerData::Map().MapIndex()) {
            item.IsEnabled(true);
        } else if (index == StatisticsData::Map()) {
            item.IsEnabled(false);
            item.SetProgress(StatisticsData::Quest(), item.Max());
            StartRoutine(ScrollTo(item));
            return;
        }
    }
}

Routine MapsMenu::ScrollTo(Ref<MapItem> item) {
    co_await Wait::NextFrame();
    ScrollView& list = _wiring.List.Content->GetInParents<ScrollView>();
    const float room = list.Content().Size().Y - list.Viewport().Size().Y;
    if (room <= 0)
        co_return;
    // The card's upper edge, measured from the origin of the content. With content 2000 high, a
    // view of 800 and an edge at -300, the room is 1200 and the target 1 - 0.25 = 0.75, where 1 is
    // the top of the list. An edge further away than the room is cut to 1 and scrolls to the
    // bottom.
    const float top = item->GetNode().LocalPosition().Y + item->GetNode().LocalRect().Max.Y;
    _tweener.Kill();
    _tweener = Tween::Value(list, list.NormalizedPosition().Y, 1 - std::min(std::abs(top) / room, 1.0f), 0.2f,
                            [&list](float position) { list.SetVerticalPosition(position); });
}

void MapsMenu::Item_Viewed(MapItem& item) {
    // The identifier is copied now, because the routine starts only when the fade has covered the
    // screen.
    LockAndFade(WhileAlive(this, [this, id = item.ID()] { StartRoutine(EnterReplay(id)); }));
}

Routine MapsMenu::EnterReplay(std::string mapId) {
    Transitions::MainMenu().ChangeVisibility(false, true);
    // The change of page brings the top bar back, so that goes last.
    _wiring.Swipy->GoMenu("Home");
    Transitions::TopBar().ChangeVisibility(false, true);
    SetCurrentMapActive(false);
    _map = Templates::Instantiate<MapComponent>(mapId, _wiring.MapContainer);
    _map->GetNode().SetAsFirstSibling();
    _map->PresentationCompleted.Subscribe(this, &MapsMenu::Map_PresentationCompleted);

    co_await Yielders::Get(1);
    // Input stays locked after the fade lifts, until the pan is over and Presentation calls
    // Unlock.
    _map->Presentation(MapComponent::PresentationSeconds, Unlock);
    Transitions::Fade().ChangeVisibility(false);
}

void MapsMenu::Map_PresentationCompleted() {
    // A second raise must not start another LeaveReplay, which would find _map already null.
    _map->PresentationCompleted.Unsubscribe(this);
    LockAndFade(WhileAlive(this, [this] { StartRoutine(LeaveReplay()); }));
}

Routine MapsMenu::LeaveReplay() {
    Transitions::ChangeMenus(true, true);
    _wiring.Swipy->GoMenu("Maps");
    // The visited map goes before the current one comes back, all under the fade, so the two are
    // never on show together.
    std::exchange(_map, nullptr)->Destruct();
    SetCurrentMapActive(true);

    co_await Yielders::Get(1);
    Transitions::Fade().ChangeVisibility(false, false, {}, Unlock);
}

void MapsMenu::SetCurrentMapActive(bool active) {
    if (const Ref<MapComponent> current = _wiring.MapManager->Current())
        current->GetNode().SetActive(active);
}

// Builds the map only to read its quests' conversations, and destroys it before they play. A
// finished map gives all its quests, any other the first Value() of them: a card at 3/8 gives
// three, and one that was never current gives none.
void MapsMenu::Item_DialogueShowed(MapItem& item) {
    const bool isDone = std::ranges::find(_items, Ref<MapItem>(item)) - _items.begin() < StatisticsData::Map();
    const Ref<MapComponent> map = Templates::Instantiate<MapComponent>(item.ID(), _wiring.MapContainer);
    std::vector<DialogueContent::Handle> contents;
    for (const Ref<MapQuest>& quest :
         map->Quests() | std::views::take(isDone ? std::ssize(map->Quests()) : item.Value()))
        std::ranges::copy_if(quest->Dialogues(), std::back_inserter(contents),
                             [](const auto& set) { return set != nullptr; });
    map->GetNode().DestroyNow();
    if (!contents.empty())
        DialogueService::Current().Instantiate(contents);
}

} // namespace Korvel::Merge
