#pragma once

#include <vector>

#include "framework/dragdrop/DragComponent.h"
#include "framework/dragdrop/DropComponent.h"

namespace Korvel {

/// Routes the finger's drags and drops to the IDraggable and IDroppable components of the nodes added to it.
class DragAndDropManager : public BaseComponent {
public:
    /// Each is raised after the draggable has been told.
    Event<DragComponent&> BeginDrag;
    Event<DragComponent&> Drag;
    Event<DragComponent&> EndDrag;

    /// Registers the component's node, once however often it is called. Each call reads IDraggable::Locked afresh.
    void Add(Component& component);

protected:
    void OnDestroy() override;

private:
    void AddDraggable(Node& node, bool isLocked);
    void AddDroppable(Node& node);

    void DragComponent_BeginDrag(const PointerEvent& pointer);
    void DragComponent_Drag(const PointerEvent& pointer);
    void DragComponent_EndDrag(const PointerEvent& pointer);
    void DropComponent_Dropped(DropComponent& drop, const PointerEvent& pointer);
    void Component_Destroyed(BaseComponent& component);

    std::vector<Ref<DragComponent>> _dragComponents;
    std::vector<Ref<DropComponent>> _dropComponents;
    Ref<DragComponent> _currentDragComponent;
};

} // namespace Korvel
