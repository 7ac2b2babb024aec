/*
 * Ties hints, input locking, selection and the player's collection to the events of the board
 * screen. Hints start when the screen has been shown, after a merge and when a drag ends; they
 * stop when a drag begins or hiding starts. Each created item is registered for dragging and
 * selection, whether it comes with the saved board or later. Input is disabled while the screen is
 * being shown or hidden.
 */
#include "board/mode/MatchTwoGameMode.h"

#include "board/items/INotificationCommand.h"
#include "board/items/Item.h"
#include "board/obstacles/BoosterManager.h"
#include "board/selection/BoardSelectorManager.h"
#include "data/counters/StatisticsData.h"
#include "data/obstacles/ObstacleData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "data/rules/FeatureRules.h"
#include "framework/dragdrop/DragAndDropManager.h"
#include "framework/services/VibrationService.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

constexpr char LockKey[] = "MatchTwoGameMode";

// True only under a Disabled or Level obstacle. An item with no obstacle, or with one of another
// type, enters the collection as soon as it is created.
bool IsCovered(const ItemData& record) {
    return record.Obstacle &&
           (record.Obstacle->Type() == ObstacleType::Disabled || record.Obstacle->Type() == ObstacleType::Level);
}

} // namespace

void MatchTwoGameMode::OnCreated() {
    Transition().ShowStarted.Subscribe(this, &MatchTwoGameMode::Transition_ShowStarted);
    Transition().ShowCompleted.Subscribe(this, &MatchTwoGameMode::Transition_ShowCompleted);
    Transition().HideStarted.Subscribe(this, &MatchTwoGameMode::Transition_HideStarted);
    Transition().HideCompleted.Subscribe(this, &MatchTwoGameMode::Transition_HideCompleted);
    if (BackButton())
        BackButton()->Click.Subscribe(this, &MatchTwoGameMode::OnBack);
    GameMode::OnCreated();
}

void MatchTwoGameMode::OnDestroy() {
    GameMode::OnDestroy();
    _hintManager.Destruct();
}

void MatchTwoGameMode::OnInitialize() {
    DragAndDropManager& dragAndDrop = GetDragAndDropManager();
    dragAndDrop.Add(GetBoard());
    for (const Ref<Component>& target : _wiring.DropTargets)
        dragAndDrop.Add(target);
    dragAndDrop.BeginDrag.Subscribe(this, &MatchTwoGameMode::DragAndDropManager_BeginDrag);
    // BeginDrag made the hint manager forget its pair, so this looks for a new one and the full
    // delay runs again.
    dragAndDrop.EndDrag.Subscribe(this, [this] { _hintManager.Start(); });
    _wiring.Boosters->Initialize(*this);
}

void MatchTwoGameMode::OnItemCreated(Item& item, const ItemData& record) {
    GameMode::OnItemCreated(item, record);
    // What comes with the saved board is no news. A covered item is discovered when its cover breaks.
    if (!IsCovered(record))
        PlayerData::Collection().Add({.ID = item.ID(), .Order = item.Order(), .Showed = !IsInitialized()});
    GetDragAndDropManager().Add(item);
    GetBoardSelectorManager().Add(item);
}

void MatchTwoGameMode::OnBoardAdded(const BoardItemAddRemoveEventArgs& args) {
    // Items placed while the board is still being built start no hints and raise no notification.
    if (!IsInitialized())
        return;
    // Resume rather than Start, so that the pair chosen before the board changed is dropped and
    // searched for anew.
    _hintManager.Resume();
    if (PlayerData::Collection().ItemShowed(args.Item.ID(), args.Item.Order()) &&
        PlayerData::Statistics().Level.Value() >= BooksRule::GetStickerStartLevel()) {
        MergeNotificationService::ShowOrangeNotification(GetBoard().GetWorldPosition(args.Item.GetCoord()),
                                                         Localization::GetFloatingTextNewSticker());
    }
}

void MatchTwoGameMode::OnBoardMatched(const GameModeMatchedEventArgs& args) {
    // A merge may report no new items, and front() on an empty vector is undefined.
    if (!args.NewItems.empty())
        GetBoardSelectorManager().Select(*args.NewItems.front());
    _hintManager.Start();
}

void MatchTwoGameMode::Transition_ShowStarted() {
    // Transition_ShowCompleted enables input again under the same key, and hiding is paired
    // likewise. Whatever disables input under this key has to enable it again.
    App::DisabledEventSystem(LockKey);
}

void MatchTwoGameMode::Transition_ShowCompleted() {
    _hintManager.Start();
    App::EnabledEventSystem(LockKey);
}

void MatchTwoGameMode::Transition_HideStarted() {
    _hintManager.Stop();
    App::DisabledEventSystem(LockKey);
}

void MatchTwoGameMode::Transition_HideCompleted() {
    App::EnabledEventSystem(LockKey);
}

void MatchTwoGameMode::DragAndDropManager_BeginDrag() {
    _hintManager.Stop();
    VibrationService::Current().Selection();
}

} // namespace Korvel::Merge
