/*
 * Records what a tutorial step changes on screen, so that End can put it back: nodes drawn higher,
 * items frozen, and the pointing hand. Raise and Freeze add to lists that KeepRaised reapplies and
 * End empties. An item destroyed before the step ends is taken off its list by a Destructed
 * handler, through Lower or Thaw. The hand is a single slot, and each PointAt or PointFromTo
 * clears it before filling it again.
 */
#include "flow/tutorials/TutorialStep.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/selection/BoardSelectorManager.h"
#include "framework/dragdrop/DragComponent.h"

namespace Korvel::Merge {

namespace {

/// Keeps a drag that begins on a raised button from scrolling or swiping what lies under the overlay.
class DragGuard : public Component, public IDragHandler {};

Vector2 CellPosition(const Item& item) {
    return item.GetBoard().GetWorldPosition(item.GetCoord());
}

void SetEnabled(Item& item, bool enabled) {
    // A locked item stays undraggable even when it is enabled again, while selecting comes back
    // regardless of the lock.
    item.GetNode().Get<DragComponent>()->SetEnabled(enabled && !item.Locked());
    item.GetNode().Get<SelectableComponent>()->SetEnabled(enabled);
}

} // namespace

void TutorialStep::Raise(Node& node, int order) {
    // A node with a drag handler of its own gets no guard, and its entry holds null, so End
    // destroys only a guard that was added here.
    _raised.push_back({node, order, node.Get<IDragHandler>() ? nullptr : node.Add<DragGuard>()});
    KeepRaised();
}

void TutorialStep::Raise(Item& item, int order) {
    Raise(item.GetNode(), order);
    // The pool may make another item of it within the same call.
    item.Destructed.Subscribe(this, [this](BaseComponent& gone) { Lower(gone.GetNode()); });
}

void TutorialStep::KeepRaised() {
    for (const Raised& raised : _raised) {
        // Raises the order but does not lower it, and an unset order counts as 0. A node recorded
        // at Hint + 2 that has fallen back to Hint is lifted again, while one at Hint + 3 is left
        // alone.
        if (raised.Target && raised.Target->SortingOrder().value_or(0) < raised.Order)
            raised.Target->SetSortingOrder(raised.Order);
    }
}

void TutorialStep::Lower(Node& node) {
    std::erase_if(_raised, [&](const Raised& raised) { return raised.Target == &node; });
    node.SetSortingOrder(std::nullopt);
}

void TutorialStep::Freeze(Item& item) {
    SetEnabled(item, false);
    _frozen.push_back(item);
    item.Destructed.Subscribe(this, [this](BaseComponent& gone) { Thaw(dynamic_cast<Item&>(gone)); });
}

void TutorialStep::Thaw(Item& item) {
    // The count tells whether the item was still frozen here. One that was not keeps its present
    // state.
    if (std::erase(_frozen, &item) > 0)
        SetEnabled(item, true);
}

TutorialPointer& TutorialStep::PointAt(Node& target, Vector2 offset) {
    RemovePointer();
    _pointer = TutorialUtil::CreateTapPointer(target, offset);
    return _pointer;
}

void TutorialStep::PointAt(Item& item) {
    PointWhileAtRest({item}, [item = Ref(&item)] { return TutorialUtil::CreateTapPointer(CellPosition(item)); });
}

void TutorialStep::PointFromTo(Item& item, Item& target) {
    PointWhileAtRest({item, target}, [item = Ref(&item), target = Ref(&target)] {
        return TutorialUtil::CreateMovePointer(CellPosition(item), CellPosition(target));
    });
}

void TutorialStep::PointFromTo(Item& item, Node& target) {
    PointWhileAtRest({item}, [item = Ref(&item), target = Ref(&target)] {
        return TutorialUtil::CreateMovePointer(CellPosition(item), target->Bounds().Center());
    });
}

void TutorialStep::PointWhileAtRest(std::vector<Ref<Item>> items, std::function<Ref<TutorialPointer>()> create) {
    RemovePointer();
    _pointer = create();
    // A fresh owner for each hand, so that the handlers of the previous one, dropped with it in
    // RemovePointer, cannot bring that hand back.
    _pointing = std::make_shared<Object>();
    const auto hide = [this] {
        if (_pointer)
            std::exchange(_pointer, nullptr)->Destruct();
    };
    for (const Ref<Item>& item : items) {
        item->BeginDrag.Subscribe(_pointing.get(), hide);
        // A move may complete without a drag, with the hand still showing, so it is hidden first.
        // Calling create again reads the cells anew, which puts the hand where the items now lie.
        item->MoveCompleted.Subscribe(_pointing.get(), [this, hide, create] {
            hide();
            _pointer = create();
        });
        // Unlike hide, this drops the handlers too, so the hand does not return for the item that
        // remains.
        item->Destructed.Subscribe(_pointing.get(), [this] { RemovePointer(); });
    }
}

void TutorialStep::RemovePointer() {
    _pointing.reset();
    if (_pointer)
        std::exchange(_pointer, nullptr)->Destruct();
}

void TutorialStep::End() {
    RemovePointer();
    // Emptying the member before the loop keeps a Lower that is called meanwhile from erasing
    // entries under the iteration. The same holds for the frozen items and Thaw below.
    for (const Raised& raised : std::exchange(_raised, {})) {
        if (raised.Target)
            raised.Target->SetSortingOrder(std::nullopt);
        if (raised.DragGuard)
            raised.DragGuard->DestroyComponent();
    }
    for (const Ref<Item>& item : std::exchange(_frozen, {})) {
        if (item)
            SetEnabled(item, true);
    }
    EndLife();
}

} // namespace Korvel::Merge
