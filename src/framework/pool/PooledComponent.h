#pragma once

#include "framework/core/BaseUIComponent.h"
#include "framework/pool/PoolManager.h"

namespace Korvel {

/// Makes a kind of component go back to its pool on Destruct, in place of being destroyed.
template <class Base>
class Pooled : public Base, public IPooledComponent {
public:
    const std::string& PoolID() const override { return _poolID; }
    void SetPoolID(std::string id) override { _poolID = std::move(id); }
    BaseComponent& AsComponent() final { return *this; }

    void Init(PoolManager& manager) override { _manager = manager; }
    void Revive() final { this->SetDestroyed(false); }
    void OnReleased(PoolManager&) override {}

    /// The release comes first, so a handler of Destructed finds the instance free. Without a pool it is destroyed.
    void Destruct() override {
        if (!_manager)
            return Base::Destruct();
        _manager->Release(*this);
        this->SetDestroyed(true);
        this->OnDestructed();
    }

private:
    Ref<PoolManager> _manager;
    std::string _poolID;
};

/// The base of a pooled component.
class PooledComponent : public Pooled<BaseComponent> {};

/// The base of a pooled interface component.
class PooledUIComponent : public Pooled<BaseUIComponent> {};

} // namespace Korvel
