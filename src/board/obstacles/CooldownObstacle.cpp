/*
 * Times one window of a producer and blocks its production once the window's count falls below
 * one. OnStart either removes an obstacle whose time is up or hands it to the producer's cooldown
 * and calls Begin, which starts the clock and, when the count is used up, calls Hold. Until Hold
 * has run the obstacle is inactive and shows neither price nor countdown. Remove undoes the lock
 * and destructs the obstacle.
 */
#include "board/obstacles/CooldownObstacle.h"

#include "board/items/INotificationCommand.h"
#include "board/mode/GameMode.h"
#include "board/producers/ItemCooldownComponent.h"
#include "board/producers/ProducerItem.h"
#include "data/analytics/AnalyticsTracker.h"
#include "widgets/counters/CronometerComponent.h"

namespace Korvel::Merge {

std::shared_ptr<ObstacleData> CooldownObstacle::GetData() const {
    auto record = std::make_shared<CooldownObstacleData>();
    Store(*record);
    record->Index = _index;
    record->Period = _period;
    record->Repeat = _repeat;
    return record;
}

void CooldownObstacle::Load(const ObstacleData& record) {
    CountdownObstacle::Load(record);
    const auto& window = dynamic_cast<const CooldownObstacleData&>(record);
    _index = window.Index.value_or(0);
    _period = window.Period.value_or(0);
    _repeat = window.Repeat.value_or(0);
}

void CooldownObstacle::SetPeriod(int period) {
    _period = period;
    OnUpdated();
}

void CooldownObstacle::SetIndex(int index) {
    if (std::exchange(_index, index) != index)
        OnUpdated();
}

void CooldownObstacle::OnInitialize() {
    Cronometer().Paused.Subscribe(this, &CooldownObstacle::Cronometer_Paused);
}

void CooldownObstacle::OnStart() {
    CountdownObstacle::OnStart();
    if (GetRemainingSeconds() <= 0) {
        // Remove destructs the obstacle, so the return keeps it from reaching the producer or
        // starting a clock.
        Remove();
        return;
    }
    if (auto* producer = dynamic_cast<BaseProducerItem*>(&GetItem()))
        producer->GetCooldown().Execute(*this);
    Begin();
}

// May be called again for the same window: a running clock keeps its time, and an active obstacle
// is not held twice. With a count of 3 the clock runs unseen; after SetPeriod(0), a further call
// keeps that clock and holds the producer.
void CooldownObstacle::Begin() {
    if (!Cronometer().IsRunning())
        StartCountdown(GetRemainingSeconds());
    if (_period < 1 && !IsActive())
        Hold();
    OnUpdated();
}

void CooldownObstacle::Hold() {
    SetActive(true);
    // The price is set from the clock before the analytics call, which is given the consumer that
    // carries it.
    UpdatePrice(Cronometer().Value());
    AnalyticsTracker::Current().OnCooldownShowed(GetItem(), *GetConsumer());
    LockProduction(true);
    ShowCountdown();
    ReplaceNotificationCommand(std::make_shared<CooldownObstacleNotificationCommand>());
    ReplaceInfo();
}

void CooldownObstacle::Remove() {
    if (IsDestroyed())
        return;
    // A window that ends with products left was not holding the producer, so it closes without a
    // sound.
    if (_period < 1)
        GameModeAudioService::PlayOneShot(AudioType::CooldownFinished);
    GiveBack();
    LockProduction(false);
    Destruct();
    OnRemoved();
}

void CooldownObstacle::OnCountdown(float seconds) {
    if (IsActive())
        UpdatePrice(seconds);
}

void CooldownObstacle::Cronometer_Paused(CronometerComponent& cronometer, bool paused, float seconds) {
    if (!paused)
        cronometer.AddSeconds(seconds);
}

} // namespace Korvel::Merge
