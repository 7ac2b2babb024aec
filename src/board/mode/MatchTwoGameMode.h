#pragma once

#include "board/mode/GameMode.h"
#include "board/mode/HintManager.h"
#include "board/mode/SearchItemManager.h"

namespace Korvel::Merge {

class BoosterManager;

/// The game mode in which one item is dragged onto another. It adds dragging, selection and hints, and keeps the
/// player's collection up to date.
class MatchTwoGameMode : public GameMode {
public:
    struct Wiring {
        GameMode::Wiring Screen;
        Ref<DragAndDropManager> DragAndDrop;
        Ref<BoardSelectorManager> Selector;
        Ref<BoardOrderSelectManager> OrderSelector;
        Ref<BoosterManager> Boosters;
        /// What takes drops besides the board and its items.
        std::vector<Ref<Component>> DropTargets;
    };

    explicit MatchTwoGameMode(Wiring wiring) : GameMode(wiring.Screen), _wiring(std::move(wiring)) {}

    SearchItemManager& GetSearchItemManager() override { return _searchItemManager; }
    HintManager& GetHintManager() override { return _hintManager; }
    BoardOrderSelectManager& GetOrderSelectManager() override { return _wiring.OrderSelector; }
    BoardSelectorManager& GetBoardSelectorManager() override { return _wiring.Selector; }
    DragAndDropManager& GetDragAndDropManager() override { return _wiring.DragAndDrop; }

private:
    void OnCreated() override;
    void OnDestroy() override;
    void OnInitialize() override;
    void OnItemCreated(Item& item, const ItemData& record) override;
    void OnBoardAdded(const BoardItemAddRemoveEventArgs& args) override;
    void OnBoardRemoved(const BoardItemAddRemoveEventArgs&) override { _hintManager.Resume(); }
    void OnBoardMatched(const GameModeMatchedEventArgs& args) override;

    void Transition_ShowStarted();
    void Transition_ShowCompleted();
    void Transition_HideStarted();
    void Transition_HideCompleted();
    void DragAndDropManager_BeginDrag();

    Wiring _wiring;
    SearchItemManager _searchItemManager;
    HintManager _hintManager{_searchItemManager};
};

} // namespace Korvel::Merge
