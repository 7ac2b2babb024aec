#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/core/IDestructible.h"

namespace Korvel::Merge {

class Item;
class Obstacle;

/// What the info bar says of an item. The board keeps and ends it; only the interface above knows what is in it.
class IItemInfo : public virtual IDestructible {
public:
    /// Something that it shows has changed.
    virtual void Refresh() = 0;
};

/// Makes the description that suits an item's kind, or the kind of the obstacle that holds it.
class IItemInfoFactory {
public:
    virtual ~IItemInfoFactory() = default;

    virtual std::shared_ptr<IItemInfo> Create(Item& item) = 0;
    virtual std::shared_ptr<IItemInfo> Create(Obstacle& obstacle) = 0;
};

/// Without a factory, as in a scene that has no info bar, there are no descriptions.
namespace ItemInfoFactory {

void Install(Ref<IItemInfoFactory> factory);
std::shared_ptr<IItemInfo> Create(Item& item);
std::shared_ptr<IItemInfo> Create(Obstacle& obstacle);

} // namespace ItemInfoFactory

} // namespace Korvel::Merge
