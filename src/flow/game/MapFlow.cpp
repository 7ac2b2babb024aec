/*
 * Leads the game scene through its maps: the quests of the current one, the celebration when it is
 * complete and the move to the next. PrepareMapManager connects the events and starts the first
 * map; a completed quest then goes through the command queue to NextMapQuest, which shows another
 * quest or celebrates. The celebration leads to the popup for a new map, and its unlocking loads
 * that map behind a fade. The index in PlayerData::Map() decides which map comes, and LockKey
 * keeps input off in the meantime.
 */
#include "board/mode/GameMode.h"
#include "board/selection/BoardSelectorManager.h"
#include "data/catalogues/MapVisuals.h"
#include "data/config/DataService.h"
#include "data/maps/MapData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "flow/game/GameManager.h"
#include "framework/audio/AudioService.h"
#include "framework/routines/Yielders.h"
#include "framework/transitions/Transitions.h"
#include "meta/maps/MapManager.h"
#include "meta/maps/popups/NewMapPopup.h"
#include "meta/maps/popups/QuestPopups.h"
#include "ui/board/InfoBar.h"
#include "widgets/App.h"
#include "widgets/dialogue/DialogueService.h"
#include "widgets/popups/PopupService.h"
#include "widgets/queue/QueueCommandExecutor.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

constexpr float CheerSeconds = 2;

} // namespace

bool GameManager::IsAnyMapLeft() {
    // The index counts from zero: with five maps, 0 to 4 still name a map and 5 means that the
    // list is used up.
    return PlayerData::Map().MapIndex() < std::ssize(*DataService::Current().GetMaps());
}

void GameManager::ChangeMapVisibility(bool visible) {
    // Without a current map the call does nothing.
    if (const Ref<MapComponent> map = _wiring.MapManager->Current())
        map->ChangeVisibility(visible);
}

void GameManager::PrepareMapManager() {
    PopupService::GetPopup<QuestPopup>()->PlayButtonClick.Subscribe(this, &GameManager::Begin);
    PopupService::GetPopup<ExtraQuestPopup>()->PlayButtonClick.Subscribe(this, &GameManager::Begin);

    Merge::MapManager& maps = _wiring.MapManager;
    maps.QuestCompleted.Subscribe(this, &GameManager::MapManager_QuestCompleted);
    maps.Load(PlayerData::Map());

    // Input stays locked until the map has shown itself, but its dialogue needs the player's taps.
    if (maps.Current()->IsIntroductionDialogueDue())
        DialogueService::Current().Completed.Subscribe(this, &GameManager::IntroductionDialogue_Completed);
    else
        App::DisabledEventSystem(LockKey);
    // Subscribed before Begin, so that a map that finishes showing inside that call is heard as
    // well. The handler is what releases LockKey and starts the queue.
    maps.Current()->ShowCompleted.Subscribe(this, &GameManager::Map_ShowCompleted);
    maps.Begin();
}

void GameManager::IntroductionDialogue_Completed() {
    // The dialogue service is shared, so a later dialogue would lock the input again, with
    // Map_ShowCompleted no longer subscribed to release it.
    DialogueService::Current().Completed.Unsubscribe(this, &GameManager::IntroductionDialogue_Completed);
    App::DisabledEventSystem(LockKey);
}

void GameManager::Map_ShowCompleted(MapComponent& map) {
    App::EnabledEventSystem(LockKey);
    map.ShowCompleted.Unsubscribe(this);
    QueueCommandExecutor::Begin();
}

void GameManager::MapManager_QuestCompleted() {
    _gameMode->GetBoardSelectorManager().Unselect();
    App::Get<InfoBar>()->SetInfo(nullptr);
    // The board's selection and the info bar are cleared first; the next quest is left to the
    // queue's callback instead of being shown from inside the event.
    QueueCommandExecutor::Begin(WhileAlive(this, &GameManager::NextMapQuest));
}

void GameManager::NextMapQuest() {
    if (!_wiring.MapManager->IsCompleted()) {
        _wiring.MapManager->QuestShow();
        return;
    }
    AudioService::Current().PlayOneShot("MapCompleted");
    Transitions::ChangeMenus(false);
    StartRoutine(CelebrateMap());
}

Routine GameManager::CelebrateMap() {
    // The lock spans the popup's two seconds and goes on into the map's presentation, whose
    // callback below releases it.
    App::DisabledEventSystem(LockKey);
    const Ref<MapCompletedPopup> popup = PopupService::GetPopup<MapCompletedPopup>();
    popup->Show();
    co_await Yielders::Get(CheerSeconds);
    popup->Hide();
    AudioService::Current().PlayOneShot("Cheer");

    MapComponent& map = _wiring.MapManager->Current();
    map.Presentation(MapComponent::PresentationSeconds, [] { App::EnabledEventSystem(LockKey); });
    map.PresentationCompleted.Subscribe(this, &GameManager::MapManager_PresentationCompleted);
}

void GameManager::MapManager_PresentationCompleted(MapComponent& map) {
    map.PresentationCompleted.Unsubscribe(this);
    // With a room still to come the menus wait behind the fade into it, so that none of the home page's buttons lies
    // under the popup's.
    if (!IsAnyMapLeft()) {
        Transitions::ChangeMenus(true);
        return;
    }

    // The index already names the map to come, not the one just completed, and IsAnyMapLeft has
    // shown that it lies within the list.
    const MapData& next = *DataService::Current().GetMaps()->at(PlayerData::Map().MapIndex());
    const Ref<NewMapPopup> popup = PopupService::GetPopup<NewMapPopup>();
    popup->SetDescription(Localization::GetMapName(next.ID));
    if (const auto visuals = MapsVisualDataManager::GetData(next.ID))
        popup->SetPicture(visuals->MinEmpty);
    popup->Unlocked.Subscribe(this, &GameManager::Popup_Unlocked);
    popup->Show();
}

void GameManager::Popup_Unlocked(NewMapPopup& popup) {
    popup.Unlocked.Unsubscribe(this);
    // Runs as the callback of the fade, so the menus return and the maps change behind it. Load
    // has to precede Begin, which starts the map that Load made current. The QuestCompleted
    // subscription belongs to the manager and not to a map, so it is not renewed here.
    const auto enter = [maps = _wiring.MapManager] {
        Transitions::ChangeMenus(true, true);
        maps->Load(PlayerData::Map());
        maps->Begin();
        // A room lifts the fade for its first visit; one that is only a backdrop does not.
        if (Transitions::Fade().Visible())
            Transitions::Fade().ChangeVisibility(false);
    };
    Transitions::Fade().ChangeVisibility(true, false, {}, WhileAlive(this, enter));
}

} // namespace Korvel::Merge
