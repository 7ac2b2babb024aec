/*
 * Feeds amounts from the currencies and from merges into the shared progress, and shows the result
 * on a customer built from the event's catalogue entry. Each kind subscribes to its source after
 * the base has begun and unsubscribes when it ends. The handlers filter what arrives and pass
 * positive amounts to Score.
 */
#include "meta/events/kinds/AmountEvents.h"

#include "board/mode/GameMode.h"
#include "data/catalogues/EventVisuals.h"
#include "data/counters/CurrencyData.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Templates.h"
#include "meta/events/EventCustomers.h"
#include "widgets/effects/ShakeComponent.h"

namespace Korvel::Merge {

std::string AmountProgressiveBoardGameEvent::GetCustomerPrefab() const {
    const auto visual = BoardEventVisualDataManager::GetData(EventName());
    return visual ? visual->Customer : std::string();
}

// Looks the entry up by event name, so the answer means something only after Initialize.
std::string AmountProgressiveBoardGameEvent::FindFault() const {
    return Templates::Exists(GetCustomerPrefab()) ? "" : "it has no customer in the catalogue";
}

void AmountProgressiveBoardGameEvent::CreateCustomer(Node& parent) {
    AdoptCustomer(Templates::Instantiate<BaseEventCustomer>(GetCustomerPrefab(), parent));
}

void AmountProgressiveBoardGameEvent::PrepareCustomer() {
    const auto customer = GetCustomer().As<EventCustomer>();
    // Refreshing is also asked for when no customer stands, for instance after the event has
    // completed.
    if (!customer || IsCompletedAndClaimed())
        return;
    const ProgressValue shown = GetShownProgress();
    customer->UpdateVisual(shown.Min, shown.Max);
}

void AmountProgressiveBoardGameEvent::Score(int amount) {
    OnAmountChanged(amount);
    // The customer is fetched after the amount is counted, because counting can complete the event
    // and destroy it.
    if (const auto shake = GetCustomer() ? GetCustomer()->Pivot().Get<ShakeComponent>() : nullptr)
        shake->Execute();
}

void CollectMoneyBoardGameEvent::OnBegan() {
    AmountProgressiveBoardGameEvent::OnBegan();
    PlayerData::Currencies().Money.Subscribe(this);
}

void CollectMoneyBoardGameEvent::OnEnded() {
    AmountProgressiveBoardGameEvent::OnEnded();
    PlayerData::Currencies().Money.Unsubscribe(this);
}

void CollectMoneyBoardGameEvent::OnReceiveMessage(const MoneySubscriberMessage& message) {
    // Spending never lowers the progress: a change of 50 scores 50, and one of -20 is ignored.
    if (message.Amount > 0)
        Score(message.Amount);
}

void SpendDiamondBoardGameEvent::OnBegan() {
    AmountProgressiveBoardGameEvent::OnBegan();
    PlayerData::Currencies().Diamond.Subscribe(this);
}

void SpendDiamondBoardGameEvent::OnEnded() {
    AmountProgressiveBoardGameEvent::OnEnded();
    PlayerData::Currencies().Diamond.Unsubscribe(this);
}

void SpendDiamondBoardGameEvent::OnReceiveMessage(const DiamondSubscriberMessage& message) {
    // Only spending counts, with its sign turned: a change of -5 scores 5.
    if (message.Amount < 0)
        Score(-message.Amount);
}

void MergeItemBoardGameEvent::OnBegan() {
    AmountProgressiveBoardGameEvent::OnBegan();
    Mode()->Matched.Subscribe(this, &MergeItemBoardGameEvent::GameMode_Matched);
}

void MergeItemBoardGameEvent::OnEnded() {
    AmountProgressiveBoardGameEvent::OnEnded();
    // The mode is already null if the event was destructed before it ends.
    if (Mode())
        Mode()->Matched.Unsubscribe(this);
}

void MergeItemBoardGameEvent::GameMode_Matched(GameMode&, const GameModeMatchedEventArgs& args) {
    // An empty ID accepts merges of every chain. Each accepted merge scores one, whatever its
    // level.
    if (ID().empty() || ID() == args.Chain)
        Score(1);
}

} // namespace Korvel::Merge
