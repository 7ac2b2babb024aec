/*
 * Builds power-ups from the template for their type and lists them until they raise Removed. When
 * an item is destructed, its power-up is asked to remove itself, and the Removed event that
 * follows takes it off the list, so both ways of ending share one cleanup.
 */
#include "board/powerups/PowerUpManager.h"

#include "board/items/Item.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

Static<Ref<PowerUpManager>> instance;

} // namespace

void PowerUpManager::OnCreated() {
    *instance = this;
}

Ref<PowerUp> PowerUpManager::Add(const PowerUpData& record, Item& item) {
    PowerUpManager& manager = **instance;
    const Ref<PowerUp> powerUp = manager._templates.at(record.Type())(item.View().Container());
    item.Destructed.Subscribe(&manager, &PowerUpManager::Item_Destructed);
    powerUp->Removed.Subscribe(&manager, &PowerUpManager::PowerUp_Removed);
    // Must precede Initialize, which can remove the power-up at once, as ExtendedUsagePowerUp does
    // with a count below 1. PowerUp_Removed then needs both the subscription and the entry.
    manager._powerUps.push_back(powerUp);
    powerUp->Initialize(record, item);
    return powerUp;
}

Ref<PowerUp> PowerUpManager::GetPowerUp(const Item& item) {
    for (const Ref<PowerUp>& powerUp : All()) {
        if (powerUp && &powerUp->GetItem() == &item)
            return powerUp;
    }
    return nullptr;
}

// Returns a copy, so a caller's loop stays valid if power-ups are added or removed meanwhile.
std::vector<Ref<PowerUp>> PowerUpManager::All() {
    return *instance ? (*instance)->_powerUps : std::vector<Ref<PowerUp>>();
}

void PowerUpManager::Reset() {
    for (const Ref<PowerUp>& powerUp : All()) {
        if (powerUp)
            powerUp->GetItem().Destructed.Unsubscribe(instance->Get());
    }
}

void PowerUpManager::PowerUp_Removed(PowerUp& powerUp) {
    powerUp.GetItem().Destructed.Unsubscribe(this, &PowerUpManager::Item_Destructed);
    std::erase(_powerUps, &powerUp);
}

void PowerUpManager::Item_Destructed(BaseComponent& item) {
    if (const Ref<PowerUp> powerUp = GetPowerUp(dynamic_cast<Item&>(item)))
        powerUp->Remove();
}

} // namespace Korvel::Merge
