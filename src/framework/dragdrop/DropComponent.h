#pragma once

#include "engine/ui/Pointer.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {

/// Reports the drops on its node, but only those of a DragComponent's drag that has really begun.
class DropComponent : public BaseComponent, public IDropHandler {
public:
    Event<DropComponent&, const PointerEvent&> Dropped;

    void OnPointerDrop(const PointerEvent& pointer) override;
};

} // namespace Korvel
