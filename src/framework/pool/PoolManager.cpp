/*
 * Builds instances from templates, lends them out by identifier and takes them back. A lent
 * instance stays listed in _pooledObjects; only the active state of its node tells whether it is
 * free. Initialize has to come before Get, because an identifier becomes known when CreateItem
 * makes its first instance.
 */
#include "framework/pool/PoolManager.h"

#include <fmt/format.h>

namespace Korvel {

namespace {

Node& NodeOf(IPooledComponent& item) {
    return item.AsComponent().GetNode();
}

} // namespace

PoolManager::PoolManager(Wiring wiring) : _items(std::move(wiring.Items)), _initOnAwake(wiring.InitOnAwake) {}

void PoolManager::OnCreated() {
    if (_initOnAwake)
        Initialize();
}

void PoolManager::Initialize() {
    // The flag is set before anything is made, so a call from within an instance's Init returns at
    // once.
    if (std::exchange(_isInit, true))
        return;
    for (const PooledItemData& data : _items) {
        if (data.Disable || !data.Prefab)
            continue;
        for (int made = 0; made < data.Amount; ++made)
            CreateItem(data);
    }
}

Ref<IPooledComponent> PoolManager::CreateItem(const PooledItemData& data) {
    Node& node = data.Prefab(GetNode())->GetNode();
    const auto item = node.Get<IPooledComponent>();
    if (!item)
        throw std::logic_error(fmt::format("The template of the pool \"{}\" has no pooled component", data.ID));
    // Release finds the instance's list by this identifier, which must therefore match the key
    // used below.
    item->SetPoolID(data.ID);
    item->Init(*this);
    node.SetActive(false);
    return _pooledObjects[data.ID].emplace_back(item);
}

Ref<IPooledComponent> PoolManager::Get(const std::string& id) {
    for (auto item : InstancesOf(id)) {
        if (!NodeOf(item).IsActive()) {
            NodeOf(item).SetActive(true);
            item->Revive();
            return item;
        }
    }
    // All are in use. With an Amount of 3 and three active, a fourth is made if the data allows
    // it.
    return Expand(id);
}

Ref<IPooledComponent> PoolManager::Expand(const std::string& id) {
    const auto data = std::ranges::find(_items, id, &PooledItemData::ID);
    if (data == _items.end() || !data->Expand || !data->Prefab)
        return nullptr;
    // The new instance joins the list for good, so the pool grows. It comes inactive from
    // CreateItem and, being new, needs no Revive.
    const auto item = CreateItem(*data);
    NodeOf(item).SetActive(true);
    return item;
}

void PoolManager::Release(IPooledComponent& item) {
    const Instances& instances = InstancesOf(item.PoolID());
    // An instance that is not in this pool's list is left alone; an identifier unknown here has
    // already thrown.
    if (std::find(instances.begin(), instances.end(), &item) == instances.end())
        return;
    if (!IsDestroyed()) {
        // Back under the pool's node, the instance no longer goes down with the parent it was lent
        // to.
        NodeOf(item).SetParent(GetNode());
        NodeOf(item).SetActive(false);
    }
    item.OnReleased(*this);
}

void PoolManager::AllRelease() {
    // A copy, because what an instance does on release may take others from the pool.
    for (const auto& [id, instances] : std::map(_pooledObjects)) {
        for (const auto& item : instances) {
            // The copy can hold instances destroyed in the meantime, and free ones must not get
            // OnReleased again.
            if (item && NodeOf(item).IsActive())
                Release(item);
        }
    }
}

PoolManager::Instances& PoolManager::InstancesOf(const std::string& id) {
    const auto found = _pooledObjects.find(id);
    if (found == _pooledObjects.end())
        throw std::out_of_range(fmt::format("The pool has nothing named \"{}\"", id));
    // An instance that was handed out is destroyed along with whatever it was put under.
    std::erase(found->second, nullptr);
    return found->second;
}

} // namespace Korvel
