/*
 * Shows or hides the overlay created last, which stores itself in a static, and skips a request
 * for the state it is already in.
 */
#include "widgets/overlays/Loading.h"

#include "engine/animation/ShowHide.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

Static<Ref<Loading>> instance;

} // namespace

void Loading::OnCreated() {
    *instance = this;
}

void Loading::ChangeVisibility(bool visible) {
    const Ref<Loading> overlay = *instance;
    if (overlay && overlay->_group->IsVisible() != visible)
        overlay->_group->ChangeVisibility(visible);
}

} // namespace Korvel::Merge
