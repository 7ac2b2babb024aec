#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "framework/pool/IPooledComponent.h"

namespace Korvel {

/// One kind of object in a pool.
struct PooledItemData {
    std::string ID;
    /// How many are made up front. With none, the pool does not know the identifier.
    int Amount = 1;
    /// The root of what it builds carries an IPooledComponent.
    Template<Component> Prefab = {};
    /// Whether more may be made when all are in use.
    bool Expand = true;
    bool Disable = false;
};

/// Keeps ready-made objects by identifier. An instance is free while its node is inactive.
class PoolManager : public BaseComponent {
public:
    struct Wiring {
        std::vector<PooledItemData> Items;
        bool InitOnAwake = true;
    };
    explicit PoolManager(Wiring wiring);

    std::vector<PooledItemData>& Items() { return _items; }
    /// Makes the instances; only the first call counts.
    void Initialize();
    Ref<IPooledComponent> CreateItem(const PooledItemData& data);

    /// The first free instance, activated; null if all are in use and no more may be made. Throws for an unknown
    /// identifier, and for an instance that is not a T.
    Ref<IPooledComponent> Get(const std::string& id);
    template <class T>
    Ref<T> Get(const std::string& id) {
        const auto item = Get(id);
        return item ? Ref<T>(dynamic_cast<T&>(*item)) : nullptr;
    }
    Ref<IPooledComponent> Expand(const std::string& id);

    /// The instance stays alive, and the very next Get may hand it out again.
    void Release(IPooledComponent& item);
    void AllRelease();

protected:
    void OnCreated() override;

private:
    using Instances = std::vector<Ref<IPooledComponent>>;

    Instances& InstancesOf(const std::string& id);

    std::vector<PooledItemData> _items;
    std::map<std::string, Instances> _pooledObjects;
    bool _initOnAwake;
    bool _isInit = false;
};

} // namespace Korvel
