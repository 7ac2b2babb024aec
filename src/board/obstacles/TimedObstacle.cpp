/*
 * Keeps a duration, a start time and a price for an obstacle, and drives the clock that shows the
 * time left. Load fills these values from a record and Store writes them into one; the time left
 * is derived from the start time, not counted down in a field. CountdownObstacle connects this to
 * a cronometer, whose Elapsed event calls Remove and whose Updated event calls OnCountdown.
 */
#include "board/obstacles/TimedObstacle.h"

#include "board/SortingOrderType.h"
#include "board/items/Item.h"
#include "data/config/DataService.h"
#include "data/config/SerializeDataService.h"
#include "data/prices/Consumer.h"
#include "data/rules/CooldownRule.h"
#include "framework/time/TimerController.h"
#include "widgets/counters/CronometerComponent.h"

namespace Korvel::Merge {

void TimedObstacle::Load(const ObstacleData& record) {
    const auto& timed = dynamic_cast<const TimedObstacleData&>(record);
    _duration = timed.Duration.value_or(0);
    _createdTime = timed.CreatedTime;
    // A record without a price gets the free one, because UpdatePrice uses the consumer without a
    // null check.
    _consumer = timed.Consumer ? timed.Consumer : Consumer::GetConsumer(ConsumerType::Free);

    // The tables win over the save, so that a changed duration also reaches the clocks that are running.
    const auto defined = DataService::Current().GetDefaultData(GetItem())->Obstacle;
    // A definition of another obstacle type is ignored, and one without a duration leaves the
    // saved value. With 600 saved, a table value of 300 gives 300, and a missing one gives 600.
    if (defined && defined->Type() == Type())
        _duration = dynamic_cast<const TimedObstacleData&>(*defined).Duration.value_or(_duration);
}

void TimedObstacle::Store(TimedObstacleData& record) const {
    record.Duration = _duration;
    record.CreatedTime = _createdTime;
    record.Consumer = _consumer;
}

void TimedObstacle::StartClock() {
    // A start time that came with the record is kept; setting it again would make the player wait
    // from the beginning.
    if (!_createdTime)
        _createdTime = TimerController::Now();
}

float TimedObstacle::GetRemainingSeconds() const {
    return _createdTime ? TimerController::GetRemainingSeconds(*_createdTime, _duration) : 0;
}

CronometerComponent& CountdownObstacle::Cronometer() const {
    return _cronometer;
}

void CountdownObstacle::OnCreated() {
    _cronometer->GetNode().SetActive(false);
    _cronometer->Elapsed.Subscribe(this, [this] { Remove(); });
    _cronometer->Updated.Subscribe(this, [this](CronometerComponent&, float seconds) { OnCountdown(seconds); });
}

void CountdownObstacle::OnDestructed() {
    HideCountdown();
    TimedObstacle::OnDestructed();
}

void CountdownObstacle::Pause(bool paused) {
    _cronometer->Pause(paused);
}

void CountdownObstacle::StartCountdown(float seconds) {
    // With a duration of 60, a call with 0 starts at 60 and a call with 25 starts at 25. The price
    // is worked out after this, from the corrected value.
    if (seconds <= 0)
        seconds = Duration();
    UpdatePrice(seconds);
    _cronometer->Begin(Duration(), seconds);
}

void CountdownObstacle::UpdatePrice(float seconds) {
    const int price = GetConsumer()->Amount();
    GetConsumer()->SetAmount(CooldownRule::Get(CooldownRule::GetData(GetConsumer()->Type()), seconds));
    // The record is taken again only when the amount has really changed, not on each call.
    if (GetConsumer()->Amount() != price)
        OnRecordChanged();
}

void CountdownObstacle::ShowCountdown() {
    SetSortingOrder(SortingOrderType::Selector + 1);
    _cronometer->GetNode().SetActive(true);
}

void CountdownObstacle::HideCountdown() {
    _cronometer->Stop();
    _cronometer->GetNode().SetActive(false);
}

/// Drags, hints and lessons all lift an item into a layer of its own, in which it would hide its clock.
void CountdownObstacle::OnLateUpdate() {
    if (!_cronometer->GetNode().IsActive())
        return;
    const Node& item = GetItem().GetNode();
    // The exchange stores the current order and yields the last one, so the order is written only
    // in a frame where the item's has changed. If the item goes from no order to 50, the countdown
    // gets 51; once the item has none again, a sibling index of 7 gives 8.
    if (std::exchange(_itemOrder, item.SortingOrder()) != item.SortingOrder())
        SetSortingOrder(_itemOrder.value_or(item.SiblingIndex()) + 1);
}

} // namespace Korvel::Merge
