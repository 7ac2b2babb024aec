#pragma once

#include "engine/ui/Pointer.h"

namespace Korvel {

/// A component whose node can be dragged, once it is added to the DragAndDropManager.
class IDraggable {
public:
    virtual ~IDraggable() = default;

    /// The manager reads this whenever the node is added.
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool locked) = 0;

    virtual void OnBeginDrag(const PointerEvent& pointer) = 0;
    virtual void OnDrag(const PointerEvent& pointer) = 0;
    /// Just before OnEndDrag, when the drag ended over nothing that takes drops.
    virtual void OnResetDrag() = 0;
    virtual void OnEndDrag(const PointerEvent& pointer) = 0;
};

} // namespace Korvel
