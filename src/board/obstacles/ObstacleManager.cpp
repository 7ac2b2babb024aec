/*
 * Builds an obstacle from the template for its record's type, ties it to an item and keeps it in
 * the list that lookups walk. An entry ends in one of two ways: the obstacle raises Removed
 * itself, or its item is destructed. Both lead to RemoveObstacle, which undoes the subscriptions
 * and raises the static event. The static functions work on the instance that OnCreated stores.
 */
#include "board/obstacles/ObstacleManager.h"

#include "board/items/Item.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

Static<Ref<ObstacleManager>> instance;
Static<Event<Obstacle&, const ObstacleData&>> added;
Static<Event<Obstacle&>> removed;

} // namespace

void ObstacleManager::OnCreated() {
    *instance = this;
}

Event<Obstacle&, const ObstacleData&>& ObstacleManager::Added() {
    return *added;
}

Event<Obstacle&>& ObstacleManager::Removed() {
    return *removed;
}

Ref<Obstacle> ObstacleManager::Add(const ObstacleData& record, Item& item) {
    if (GetObstacle(item))
        return nullptr;
    ObstacleManager& manager = **instance;
    // A type without a template throws std::out_of_range here, before anything is subscribed or
    // listed.
    const Ref<Obstacle> obstacle = manager._templates.at(record.Type())(item.View().Container());
    item.Destructed.Subscribe(&manager, &ObstacleManager::Item_Destructed);
    obstacle->Removed.Subscribe(&manager, &ObstacleManager::Obstacle_Removed);
    // Subscribed and listed before Initialize, so that a Removed raised during it already reaches
    // the manager.
    manager._obstacles.push_back(obstacle);
    obstacle->Initialize(record, item);
    added->Raise(*obstacle, record);
    return obstacle;
}

Ref<Obstacle> ObstacleManager::GetObstacle(const Item& item) {
    for (const Ref<Obstacle>& obstacle : All()) {
        if (obstacle && obstacle->_item == &item)
            return obstacle;
    }
    return nullptr;
}

// Without a manager the list is empty, so lookups find nothing and Reset has nothing to do.
const std::vector<Ref<Obstacle>>& ObstacleManager::All() {
    static const std::vector<Ref<Obstacle>> none;
    return *instance ? (*instance)->_obstacles : none;
}

void ObstacleManager::Reset() {
    for (const Ref<Obstacle>& obstacle : All()) {
        if (obstacle)
            obstacle->GetItem().Destructed.Unsubscribe(instance->Get());
    }
}

void ObstacleManager::RemoveObstacle(Obstacle& obstacle, bool isItemDestructed) {
    // Unsubscribed before Release, so that a Removed raised while the item ends does not enter
    // here a second time.
    obstacle.Removed.Unsubscribe(this);
    obstacle.GetItem().Destructed.Unsubscribe(this);
    std::erase(_obstacles, &obstacle);
    if (isItemDestructed)
        obstacle.Release();
    removed->Raise(obstacle);
}

void ObstacleManager::Item_Destructed(BaseComponent& item) {
    if (const Ref<Obstacle> obstacle = GetObstacle(dynamic_cast<Item&>(item)))
        RemoveObstacle(*obstacle, true);
}

} // namespace Korvel::Merge
