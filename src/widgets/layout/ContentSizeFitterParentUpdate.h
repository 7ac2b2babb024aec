#pragma once

#include "engine/ui/Layout.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::UI {

/// Has a parent that fits its content do so again, a frame after this node was laid out.
class ContentSizeFitterParentUpdate : public BaseUIComponent, public ILayoutController {
public:
    void FitSelf() override;

private:
    Routine RefitParent();
};

} // namespace Korvel::UI
