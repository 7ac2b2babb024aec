/*
 * Picks the concrete event for a definition and drives its life cycle, leaving the work of each
 * kind to virtual hooks. Begin and End store the state and the running flag before they call their
 * hook, so the hook already sees the new state. The tier arithmetic turns one running total into a
 * position in the list.
 */
#include "meta/events/GameEvent.h"

#include "meta/events/EventManager.h"
#include "meta/events/kinds/AmountEvents.h"
#include "meta/events/kinds/CollectItemFromCustomerBoardGameEvent.h"
#include "meta/events/kinds/VIPCustomerBoardGameEvent.h"

namespace Korvel::Merge {

std::shared_ptr<GameEvent> GameEvent::Create(std::shared_ptr<const GameEventData> definition) {
    if (!definition)
        return nullptr;
    switch (definition->Type()) {
    case EventType::CollectItemFromCustomer: return std::make_shared<CollectItemFromCustomerBoardGameEvent>(definition);
    case EventType::CollectMoney: return std::make_shared<CollectMoneyBoardGameEvent>(definition);
    case EventType::MergeItem: return std::make_shared<MergeItemBoardGameEvent>(definition);
    case EventType::SpendDiamond: return std::make_shared<SpendDiamondBoardGameEvent>(definition);
    case EventType::VIPCustomer: return std::make_shared<VIPCustomerBoardGameEvent>(definition);
    }
    return nullptr;
}

void GameEvent::Initialize(const std::string& name, EventManager& manager) {
    _eventName = name;
    _manager = manager;
    _isInitialized = true;
}

void GameEvent::Begin() {
    SetState(GameEventState::Start);
    _isRunning = true;
    // An event that is completed and fully paid still counts as running, but its hook sets nothing
    // up.
    if (!IsCompletedAndClaimed())
        OnBegan();
}

void GameEvent::End() {
    SetState(GameEventState::End);
    _isRunning = false;
    OnEnded();
}

void GameEvent::Destruct() {
    _isRunning = false;
    OnDestructed();
}

void GameEvent::OnCollectRewardsCompleted() {
    _manager->ShowEventPopup(*this);
}

// Each count is what a tier needs on top of the ones before it. With counts 10, 20 and 30,
// progress 35 gives Index 1, Min 5, Max 30. Progress 70 gives Index 2, Min 40, Max 30, since the
// last tier is not subtracted.
BoardGameEvent::ProgressValue BoardGameEvent::GetProgressValues(int progress) const {
    ProgressValue value{.Min = progress};
    for (const ProgressData& tier : Progress()) {
        value.Max = tier.Count.value_or(0);
        if (value.Min < value.Max)
            break;
        if (&tier != &Progress().back())
            value.Min -= value.Max;
        ++value.Index;
    }
    return value;
}

} // namespace Korvel::Merge
