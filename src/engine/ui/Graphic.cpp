/*
 * Passes redraw requests to the node, skipping unchanged tints and components without a node.
 */
#include "engine/ui/Graphic.h"

namespace Korvel::Engine {

void Graphic::SetTint(Color tint) {
    if (std::exchange(_tint, tint) != tint)
        RequestRedraw();
}

void Graphic::RequestRedraw() const {
    if (HasNode())
        GetNode().RequestRedraw();
}

} // namespace Korvel::Engine
