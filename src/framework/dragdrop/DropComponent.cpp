/*
 * Raises Dropped for a pointer drop only if the dragged node carries an enabled DragComponent
 * whose drag has begun.
 */
#include "framework/dragdrop/DropComponent.h"

#include "framework/dragdrop/DragComponent.h"

namespace Korvel {

void DropComponent::OnPointerDrop(const PointerEvent& pointer) {
    const auto drag = pointer.Dragged ? pointer.Dragged->Get<DragComponent>() : nullptr;
    if (drag && drag->IsBeginDrag() && drag->Enabled())
        Dropped.Raise(*this, pointer);
}

} // namespace Korvel
