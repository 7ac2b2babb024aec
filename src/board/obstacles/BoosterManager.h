#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "board/obstacles/Boosters.h"

namespace Korvel::Merge {

/// Holds the board's boosters: `BoosterManager::GetBooster<LockedObstacleBooster>()->Execute(item)`.
class BoosterManager : public BaseComponent {
public:
    /// Once the saved items are on the board.
    void Initialize(GameMode& mode);

    /// For a class that is not registered, one that only logs an error.
    template <class T>
    static std::shared_ptr<IBooster> GetBooster() {
        return GetBooster(typeid(T));
    }

private:
    static std::shared_ptr<IBooster> GetBooster(std::type_index type);

    void OnCreated() override;

    Ref<GameMode> _mode;
    std::vector<std::shared_ptr<Booster>> _boosters;
};

} // namespace Korvel::Merge
