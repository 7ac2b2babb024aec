/*
 * Registers board items and keeps at most one of them selected, with a single frame node moved
 * under whichever item that is. Releases reach Select through SelectableComponent and drags
 * through the DragComponent events, while _currentDrag and _isDragSelect keep a drag's own release
 * from selecting again. An item leaves through its Destructed event, which ends its selection and
 * drag before its subscriptions are dropped.
 */
#include "board/selection/BoardSelectorManager.h"

#include "framework/dragdrop/DragComponent.h"

namespace Korvel::Merge {

namespace {

// Throws std::bad_cast if the selectable is not also a Component.
Node& NodeOf(ISelectable& selectable) {
    return dynamic_cast<Component&>(selectable).GetNode();
}

} // namespace

void SelectableComponent::OnPointerUp(const PointerEvent&) {
    if (const Ref<ISelectable> selectable = GetNode().Get<ISelectable>(); selectable && IsEnabled())
        Selected.Raise(selectable);
}

void BoardSelectorManager::Add(BaseComponent& item) {
    Node& node = item.GetNode();
    // A second Add of the same item must do nothing, or its handlers would be subscribed twice.
    if (_isClosed || !node.Get<ISelectable>() || std::ranges::find(_items, &item) != _items.end())
        return;
    _items.emplace_back(item);
    item.Destructed.Subscribe(this, &BoardSelectorManager::Item_Destructed);

    // A pooled item may have been made unselectable in its last life.
    const Ref<SelectableComponent> taps = node.GetOrAdd<SelectableComponent>();
    taps->SetEnabled(true);
    taps->Selected.Subscribe(this, &BoardSelectorManager::SelectableComponent_Selected);
    if (const Ref<DragComponent> drag = node.Get<DragComponent>()) {
        drag->BeginDrag.Subscribe(this, &BoardSelectorManager::DragComponent_BeginDrag);
        drag->EndDrag.Subscribe(this, &BoardSelectorManager::DragComponent_EndDrag);
        drag->CancelDrag.Subscribe(this, &BoardSelectorManager::DragComponent_CancelDrag);
    }
}

void BoardSelectorManager::Select(ISelectable& selectable) {
    Node& node = NodeOf(selectable);
    if (const Ref<SelectableComponent> taps = node.Get<SelectableComponent>(); taps && !taps->IsEnabled())
        return;
    if (_current != &selectable)
        Unselect();

    Selector().GetNode().SetParent(node, Keep::Local);
    Selector().GetNode().SetActive(true);
    // The tap can use the item up, and the selection must then end with it.
    _current = selectable;
    selectable.OnSelect();
    // If OnSelect led to Unselect, false has already been raised, and a true after it would leave
    // listeners with a selection that is gone.
    if (_current == &selectable)
        Selected.Raise(selectable, true);
}

void BoardSelectorManager::Unselect() {
    // _current is cleared before anything is called, so a handler that calls Unselect again finds
    // nothing to do.
    const Ref<ISelectable> selectable = std::exchange(_current, nullptr);
    if (!selectable)
        return;
    Selector().GetNode().SetActive(false);
    // The frame must not stay under the item's node, because the item may be on its way out
    // through Item_Destructed.
    Selector().GetNode().SetParent(GetNode(), Keep::Local);
    selectable->OnUnselect();
    Selected.Raise(selectable, false);
}

BoardSelector& BoardSelectorManager::Selector() {
    if (!_selector)
        _selector = _prefab(GetNode());
    return _selector;
}

void BoardSelectorManager::UnregisterItems() {
    _isClosed = true;
    for (const Ref<BaseComponent>& item : std::exchange(_items, {})) {
        if (item)
            Unregister(item);
    }
}

void BoardSelectorManager::Unregister(BaseComponent& item) {
    item.Destructed.Unsubscribe(this);
    item.GetNode().Get<SelectableComponent>()->Selected.Unsubscribe(this);
    if (const Ref<DragComponent> drag = item.GetNode().Get<DragComponent>()) {
        for (auto* event : {&drag->BeginDrag, &drag->EndDrag, &drag->CancelDrag})
            event->Unsubscribe(this);
    }
}

void BoardSelectorManager::Item_Destructed(BaseComponent& item) {
    if (_current == Ref(&item))
        Unselect();
    if (_currentDrag == &item.GetNode())
        _currentDrag = nullptr;
    Unregister(item);
    std::erase(_items, &item);
}

void BoardSelectorManager::SelectableComponent_Selected(ISelectable& selectable) {
    // A release during a drag stops at the first test and leaves the flag set. After a cancelled
    // drag, the first release only clears the flag, and the next one selects.
    if (!_currentDrag && !std::exchange(_isDragSelect, false))
        Select(selectable);
}

void BoardSelectorManager::DragComponent_BeginDrag(const PointerEvent& pointer) {
    _currentDrag = pointer.Dragged;
    Select(_currentDrag->Get<ISelectable>());
    // Select has just shown the frame; it stays hidden until the drag ends.
    Selector().GetNode().SetActive(false);
}

void BoardSelectorManager::DragComponent_EndDrag() {
    _currentDrag = nullptr;
    // If the item was destructed during the drag, _current is empty and the frame stays hidden.
    Selector().GetNode().SetActive(static_cast<bool>(_current));
}

void BoardSelectorManager::DragComponent_CancelDrag(const PointerEvent& pointer) {
    _currentDrag = nullptr;
    // A disabled component reports no release, so setting the flag for it would swallow the next
    // tap on some other item.
    _isDragSelect = pointer.Dragged->Get<SelectableComponent>()->IsEnabled();
    Select(pointer.Dragged->Get<ISelectable>());
}

} // namespace Korvel::Merge
