/*
 * Builds a fixed set of boosters for the game mode and hands them out by class through a static
 * lookup. OnCreated must have run before the first lookup, and until Initialize has run a lookup
 * yields a NullObstacleBooster.
 */
#include "board/obstacles/BoosterManager.h"

#include "board/mode/GameMode.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

Static<Ref<BoosterManager>> instance;

} // namespace

void BoosterManager::OnCreated() {
    *instance = this;
}

void BoosterManager::Initialize(GameMode& mode) {
    _mode = mode;
    _boosters = {
        std::make_shared<DisabledItemObstacleBooster>(_mode), std::make_shared<LevelItemObstacleBooster>(_mode),
        std::make_shared<CooldownObstacleBooster>(_mode),     std::make_shared<LockedObstacleBooster>(_mode),
        std::make_shared<DuplicateObstacleBooster>(_mode),    std::make_shared<ItemObstacleBooster>(_mode),
    };
}

std::shared_ptr<IBooster> BoosterManager::GetBooster(std::type_index type) {
    const BoosterManager& manager = **instance;
    for (const std::shared_ptr<Booster>& booster : manager._boosters) {
        const Booster& candidate = *booster;
        // typeid on a reference gives the object's real class, so asking for a base class finds
        // nothing.
        if (type == typeid(candidate))
            return booster;
    }
    return std::make_shared<NullObstacleBooster>(manager._mode);
}

} // namespace Korvel::Merge
