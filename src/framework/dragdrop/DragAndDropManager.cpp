/*
 * Connects the gesture components on registered nodes to the game's own drag and drop interfaces.
 * Add attaches a DragComponent or DropComponent where needed and subscribes to it; their events
 * then come back here, are passed to the node's IDraggable or IDroppable, and for drags are raised
 * again for outside listeners. One current drag is remembered from its beginning to its end.
 */
#include "framework/dragdrop/DragAndDropManager.h"

#include "engine/ui/Canvas.h"
#include "framework/dragdrop/IDraggable.h"
#include "framework/dragdrop/IDroppable.h"

namespace Korvel {

namespace {

template <class T>
Ref<T> ComponentOf(const Ref<Node>& node) {
    return node ? node->Get<T>() : nullptr;
}

template <class T>
bool AddOnce(std::vector<Ref<T>>& list, const Ref<T>& entry) {
    if (std::find(list.begin(), list.end(), entry) != list.end())
        return false;
    list.push_back(entry);
    return true;
}

} // namespace

void DragAndDropManager::Add(Component& component) {
    Node& node = component.GetNode();
    if (const auto draggable = node.Get<IDraggable>())
        AddDraggable(node, draggable->Locked());
    if (node.Get<IDroppable>())
        AddDroppable(node);
}

void DragAndDropManager::AddDraggable(Node& node, bool isLocked) {
    const auto drag = node.GetOrAdd<DragComponent>();
    // Set before the check for a known component, so that adding a node again still updates its
    // lock.
    drag->SetEnabled(!isLocked);
    // A second subscription would deliver every event twice.
    if (!AddOnce(_dragComponents, drag))
        return;
    drag->Initialize(Canvas::ScaleFactor());
    drag->BeginDrag.Subscribe(this, &DragAndDropManager::DragComponent_BeginDrag);
    drag->Drag.Subscribe(this, &DragAndDropManager::DragComponent_Drag);
    drag->EndDrag.Subscribe(this, &DragAndDropManager::DragComponent_EndDrag);
    drag->Destroyed.Subscribe(this, &DragAndDropManager::Component_Destroyed);
}

void DragAndDropManager::AddDroppable(Node& node) {
    const auto drop = node.GetOrAdd<DropComponent>();
    if (!AddOnce(_dropComponents, drop))
        return;
    drop->Dropped.Subscribe(this, &DragAndDropManager::DropComponent_Dropped);
    drop->Destroyed.Subscribe(this, &DragAndDropManager::Component_Destroyed);
}

void DragAndDropManager::OnDestroy() {
    // The subscriptions end with their owner.
    _dragComponents.clear();
    _dropComponents.clear();
    BaseComponent::OnDestroy();
}

void DragAndDropManager::DragComponent_BeginDrag(const PointerEvent& pointer) {
    _currentDragComponent = ComponentOf<DragComponent>(pointer.Dragged);
    if (!_currentDragComponent)
        return;
    DragComponent& current = _currentDragComponent;
    // The node jumps to the finger here, making up for the distance moved before the threshold was
    // reached.
    current.GetNode().SetPosition(pointer.Position);
    if (const auto draggable = ComponentOf<IDraggable>(pointer.Dragged)) {
        draggable->OnBeginDrag(pointer);
        BeginDrag.Raise(current);
    }
}

void DragAndDropManager::DragComponent_Drag(const PointerEvent& pointer) {
    if (const auto draggable = ComponentOf<IDraggable>(pointer.Dragged)) {
        draggable->OnDrag(pointer);
        if (_currentDragComponent)
            Drag.Raise(_currentDragComponent);
    }
}

void DragAndDropManager::DragComponent_EndDrag(const PointerEvent& pointer) {
    // Cleared before the handlers run, so the finished drag is no longer current for them.
    DragComponent* current = std::exchange(_currentDragComponent, nullptr).Get();
    IDraggable* draggable = ComponentOf<IDraggable>(pointer.Dragged).Get();
    // A gesture can end without having begun: at a scale of 1, a move of 6 pixels stays under the
    // threshold of 10, so EndDrag arrives with no current drag and the draggable is not told.
    if (!current || !draggable)
        return;
    // Letting go over nothing, or over a node that takes no drops, resets the draggable before it
    // hears of the end.
    if (!ComponentOf<IDroppable>(pointer.Hit))
        draggable->OnResetDrag();
    draggable->OnEndDrag(pointer);
    EndDrag.Raise(*current);
}

void DragAndDropManager::DropComponent_Dropped(DropComponent& drop, const PointerEvent& pointer) {
    drop.GetNode().Get<IDroppable>()->OnDrop(pointer);
}

void DragAndDropManager::Component_Destroyed(BaseComponent& component) {
    // Serves both kinds of component; erasing from the list that does not hold it changes nothing.
    std::erase(_dragComponents, Ref(&component));
    std::erase(_dropComponents, Ref(&component));
}

} // namespace Korvel
