/*
 * Each FitSelf starts a routine that invalidates the parent's layout in the next frame, provided
 * that the parent carries a ContentFitter.
 */
#include "widgets/layout/ContentSizeFitterParentUpdate.h"

#include "engine/scene/Node.h"
#include "engine/ui/Fitters.h"

namespace Korvel::UI {

void ContentSizeFitterParentUpdate::FitSelf() {
    if (GetNode().Parent()->Get<ContentFitter>())
        StartRoutine(RefitParent());
}

Routine ContentSizeFitterParentUpdate::RefitParent() {
    co_await Wait::NextFrame();
    GetNode().Parent()->InvalidateLayout();
}

} // namespace Korvel::UI
