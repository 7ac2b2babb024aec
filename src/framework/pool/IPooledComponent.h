#pragma once

#include <string>

#include "framework/core/BaseComponent.h"

namespace Korvel {

class PoolManager;

/// A component whose node a PoolManager hands out and takes back.
class IPooledComponent {
public:
    virtual ~IPooledComponent() = default;

    virtual const std::string& PoolID() const = 0;
    virtual void SetPoolID(std::string id) = 0;
    virtual BaseComponent& AsComponent() = 0;

    /// Once, when the pool has made the instance.
    virtual void Init(PoolManager& manager) = 0;
    /// The pool hands the instance out again, so it no longer counts as destroyed.
    virtual void Revive() = 0;
    /// The instance is back in the pool and inactive.
    virtual void OnReleased(PoolManager& manager) = 0;
};

} // namespace Korvel
