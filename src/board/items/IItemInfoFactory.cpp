/*
 * Passes requests for a description to the one installed factory and answers null while there is
 * none, so callers have to accept null, as Item::SetInfo does.
 */
#include "board/items/IItemInfoFactory.h"

#include "engine/core/Statics.h"

namespace Korvel::Merge::ItemInfoFactory {

namespace {

Static<Ref<IItemInfoFactory>> installed;

} // namespace

void Install(Ref<IItemInfoFactory> factory) {
    *installed = factory;
}

std::shared_ptr<IItemInfo> Create(Item& item) {
    return *installed ? (*installed)->Create(item) : nullptr;
}

std::shared_ptr<IItemInfo> Create(Obstacle& obstacle) {
    return *installed ? (*installed)->Create(obstacle) : nullptr;
}

} // namespace Korvel::Merge::ItemInfoFactory
