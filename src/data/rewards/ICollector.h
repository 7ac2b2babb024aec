#pragma once

#include "engine/core/Ref.h"

namespace Korvel::Engine {
class Node;
}

namespace Korvel::Merge {

/// A number on the heads-up display, to which icons fly.
class ICollector {
public:
    virtual ~ICollector() = default;

    virtual Ref<Node> Pivot() const = 0;
    virtual void SetValue(int amount, bool animated) = 0;
};

} // namespace Korvel::Merge
