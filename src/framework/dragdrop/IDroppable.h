#pragma once

#include "engine/ui/Pointer.h"

namespace Korvel {

/// A component whose node takes drops, once it is added to the DragAndDropManager.
class IDroppable {
public:
    virtual ~IDroppable() = default;

    /// Comes before the dragged object, `pointer.Dragged`, hears that its drag has ended.
    virtual void OnDrop(const PointerEvent& pointer) = 0;
};

} // namespace Korvel
