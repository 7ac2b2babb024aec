/*
 * Counts a producer's products against the current window. The first product opens the window as
 * an obstacle, later ones lower its period, and the one that uses it up calls Begin. When the
 * obstacle raises Removed, End picks the window that the next product will open.
 */
#include "board/producers/ItemCooldownComponent.h"

#include "board/items/Item.h"
#include "board/obstacles/CooldownObstacle.h"
#include "board/obstacles/ObstacleManager.h"
#include "data/prices/Consumer.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

void ItemCooldownComponent::Initialize(Item& item, std::vector<CooldownData> datas) {
    // Comes first, so that a window from before no longer calls End on the new cycle.
    Follow(nullptr);
    _item = item;
    _datas = std::move(datas);
    _currentIndex = 0;
    _period = -1;
    _repeat = -1;
    IsUnlimitedPeriod = false;
}

void ItemCooldownComponent::Execute() {
    if (_datas.empty() || IsUnlimitedPeriod)
        return;
    if (!_obstacle) {
        const CooldownData& step = GetCurrentData();
        // The opening product counts too. A period of 5 opens with 4 left, and the fifth product
        // brings it to 0 and calls Begin.
        _period = step.Period.value() - 1;
        // Still positive between two windows of the same step, so it is filled only when a step
        // begins.
        if (_repeat < 1)
            _repeat = step.Repeat.value();
        CreateTimeObstacle();
        return;
    }
    _obstacle->SetPeriod(--_period);
    if (_period < 1)
        _obstacle->Begin();
}

void ItemCooldownComponent::Execute(CooldownObstacle& obstacle) {
    // The table may have lost steps since the window was saved.
    const bool hasStep = obstacle.Index() >= 0 && obstacle.Index() < std::ssize(_datas);
    _currentIndex = hasStep ? obstacle.Index() : 0;
    _repeat = obstacle.Repeat();
    _period = obstacle.Period();
    Follow(obstacle);
}

void ItemCooldownComponent::End() {
    Follow(nullptr);
    // The index moves only when the repeats run out: with 2 repeats, the first End stays on the
    // step and the second moves on. After the last step the cycle returns to the first.
    if (--_repeat < 1 && ++_currentIndex >= std::ssize(_datas))
        _currentIndex = 0;
}

void ItemCooldownComponent::CreateTimeObstacle() {
    const CooldownData& step = GetCurrentData();
    CooldownObstacleData window;
    window.Index = _currentIndex;
    window.Period = _period;
    window.Repeat = _repeat;
    window.Duration = step.Duration;
    window.CreatedTime = TimerController::Now();
    window.Consumer = Consumer::GetConsumer(step.ConsumerType);
    Follow(ObstacleManager::Add(window, *_item).As<CooldownObstacle>());
}

void ItemCooldownComponent::Follow(Ref<CooldownObstacle> obstacle) {
    if (_obstacle)
        _obstacle->Removed.Unsubscribe(this);
    _obstacle = obstacle;
    if (_obstacle)
        _obstacle->Removed.Subscribe(this, &ItemCooldownComponent::End);
}

} // namespace Korvel::Merge
