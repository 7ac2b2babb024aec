/*
 * Implements the prices paid from the player's counters. Each follows its counter through a
 * listener, and a message makes it work out affordability again and raise Activated if the answer
 * has changed. Currencies follow from construction, a tool from the first use of its counter.
 * After a payment, a currency also updates its display and the statistics before it reports
 * success.
 */
#include "data/prices/CounterConsumers.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/counters/ToolsData.h"
#include "data/player/PlayerData.h"
#include "data/prices/IShortagePrompts.h"
#include "data/rewards/RewardTargets.h"
#include "engine/scene/Component.h"
#include "framework/services/VibrationService.h"
#include "framework/utilities/StringExtensions.h"

namespace Korvel::Merge {

namespace {

/// Passes on the fact that a message came.
template <class Message>
class Listener final : public Object, public ISubscriber<Message> {
public:
    // The message's content is ignored, since the price reads the counter itself.
    explicit Listener(Action notify) : _notify(std::move(notify)) {}
    void OnReceiveMessage(const Message&) override { _notify(); }

private:
    Action _notify;
};

} // namespace

bool CounterConsumer::IsActive() {
    // With an amount of 0 the counter must still hold 1; with an amount of 5 it must hold 5.
    return Subscriber().Value() >= std::max(1, Amount());
}

template <class Message>
void CounterConsumer::Follow(IntValueSubscriber& counter) {
    // Kept in a member, by which IsFollowing also knows that this has run.
    _listener = std::make_shared<Listener<Message>>(WhileAlive(this, &CounterConsumer::OnReceiveMessage));
    counter.Subscribe(_listener);
}

void CounterConsumer::OnReceiveMessage() {
    const bool isActive = IsActive();
    // For a price of 5, a counter going from 3 to 7 raises true, on to 9 raises nothing, and down
    // to 4 raises false. The state starts as false, so the first message that finds the price
    // affordable raises true.
    if (std::exchange(_isActive, isActive) != isActive)
        Activated.Raise(isActive);
}

void CurrencyConsumer::OnExecuted(const Success& success) {
    VibrationService::Current().Selection();
    // The amount is already subtracted, so the collector gets the remaining value. There may be no
    // collector.
    if (const Ref<ICollector> collector = RewardTargets::GetCollector(Currency()))
        collector->SetValue(Subscriber().Value(), true);
    AddStatisticsValue();
    Consumer::OnExecuted(success);
}

void CurrencyConsumer::AddStatisticsValue() {
    // Name is in lower case, so "energy" becomes "EnergySpent".
    PlayerData::Statistics().AddValue(StringExtensions::FirstCharToUpperCase(Name()) + "Spent", Amount());
}

EnergyConsumer::EnergyConsumer(int amount) : CurrencyConsumer(amount) {
    // Named with its class because a virtual call in a constructor would not reach a derived class
    // anyway.
    Follow<EnergySubscriberMessage>(EnergyConsumer::Subscriber());
}

IntValueSubscriber& EnergyConsumer::Subscriber() {
    return PlayerData::Currencies().Energy;
}

Ref<Component> EnergyConsumer::GetPopup() {
    // The prompt is given the shortfall: a price of 10 with 4 in hand gives 6.
    return ShortagePrompts::GetPopup(Type(), Amount() - Subscriber().Value());
}

void EnergyConsumer::OnNonExecuted(const Action& failed) {
    AnalyticsTracker::Current().OnOutOfEnergy();
    Consumer::OnNonExecuted(failed);
}

MoneyConsumer::MoneyConsumer(int amount) : CurrencyConsumer(amount) {
    Follow<MoneySubscriberMessage>(MoneyConsumer::Subscriber());
}

IntValueSubscriber& MoneyConsumer::Subscriber() {
    return PlayerData::Currencies().Money;
}

DiamondConsumer::DiamondConsumer(int amount) : CurrencyConsumer(amount) {
    Follow<DiamondSubscriberMessage>(DiamondConsumer::Subscriber());
}

IntValueSubscriber& DiamondConsumer::Subscriber() {
    return PlayerData::Currencies().Diamond;
}

Ref<Component> DiamondConsumer::GetPopup() {
    return ShortagePrompts::GetPopup(Type(), Amount() - Subscriber().Value());
}

// The kind is called Diamonds, so the inherited version would count under "DiamondsSpent", another
// key.
void DiamondConsumer::AddStatisticsValue() {
    PlayerData::Statistics().AddValue("DiamondSpent", Amount());
}

// Until something asks for the counter, by IsActive for example, a tool's price does not raise
// Activated.
IntValueSubscriber& ToolConsumer::Subscriber() {
    IntValueSubscriber* tool = PlayerData::Tools().GetTool(ID);
    if (!tool)
        throw std::out_of_range(fmt::format("A price names the unknown tool '{}'.", ID));
    // Not in the constructor, because a price that is read from a table learns its tool later.
    if (!IsFollowing())
        Follow<ToolSubscriberMessage>(*tool);
    return *tool;
}

} // namespace Korvel::Merge
