#pragma once

#include <vector>

#include "data/producers/CooldownData.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class CooldownObstacle;
class Item;

/// Walks a producer through its cycle of windows, each allowing so many products in so much time. An open window is a
/// CooldownObstacle on the producer, which has the clock and is what gets saved.
class ItemCooldownComponent : public BaseComponent {
public:
    /// Begins the cycle afresh. With no steps the producer never rests.
    void Initialize(Item& item, std::vector<CooldownData> datas);
    const CooldownData& GetCurrentData() const { return _datas.at(_currentIndex); }

    /// Counts one product.
    void Execute();
    /// Carries on with the window of a saved game.
    void Execute(CooldownObstacle& obstacle);
    /// Drops the window and moves along the cycle.
    void End();

    /// While this is set, products are not counted.
    bool IsUnlimitedPeriod = false;

private:
    void CreateTimeObstacle();
    void Follow(Ref<CooldownObstacle> obstacle);

    Ref<Item> _item;
    std::vector<CooldownData> _datas;
    int _currentIndex = 0;
    /// The products left in this window, and the windows left in this step.
    int _period = -1;
    int _repeat = -1;
    Ref<CooldownObstacle> _obstacle;
};

} // namespace Korvel::Merge
