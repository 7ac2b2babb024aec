/*
 * Pays rewards that are amounts on the player's counters. The base class adds the amount to
 * whatever counter Subscriber gives, then pushes the new total to the collector, either at once or
 * when the reward completes. The subclasses pick the counter and may change what is recorded in
 * the statistics.
 */
#include "data/rewards/CounterRewards.h"

#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/counters/ToolsData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/RewardTargets.h"
#include "engine/scene/Node.h"
#include "framework/utilities/StringExtensions.h"

namespace Korvel::Merge {

Ref<ICollector> IntSubscriberReward::Collector() const {
    return RewardTargets::GetCollector(Type());
}

Ref<Node> IntSubscriberReward::End() const {
    if (const Ref<Node> end = Reward::End())
        return end;
    const Ref<ICollector> collector = Collector();
    return collector ? collector->Pivot() : nullptr;
}

void IntSubscriberReward::OnExecuted(bool isCompleted) {
    Subscriber().Add(Amount);
    // When the reward is not yet complete, the display keeps the old number until OnCompleted,
    // though the counter already holds the new one.
    if (isCompleted)
        UpdateCollector();
    OnStatisticsChanged();
}

void IntSubscriberReward::Cancel() {
    Subscriber().Subtract(Amount);
    UpdateCollector();
}

void IntSubscriberReward::OnCompleted() {
    Reward::OnCompleted();
    UpdateCollector();
}

void IntSubscriberReward::OnStatisticsChanged() {
    // A Name of "money" would be recorded as "MoneyReceived".
    PlayerData::Statistics().AddValue(StringExtensions::FirstCharToUpperCase(Name()) + "Received", Amount);
}

void IntSubscriberReward::UpdateCollector() const {
    // Passes the counter's total, not the amount of this reward.
    if (const Ref<ICollector> collector = Collector())
        collector->SetValue(Subscriber().Value(), true);
}

IntValueSubscriber& MoneyReward::Subscriber() const {
    return PlayerData::Currencies().Money;
}

IntValueSubscriber& EnergyReward::Subscriber() const {
    return PlayerData::Currencies().Energy;
}

IntValueSubscriber& DiamondReward::Subscriber() const {
    return PlayerData::Currencies().Diamond;
}

void DiamondReward::OnStatisticsChanged() {
    PlayerData::Statistics().AddValue("DiamondReceived", Amount);
}

IntValueSubscriber& XPReward::Subscriber() const {
    return PlayerData::Statistics().XP;
}

bool ToolReward::IsPayable() const {
    // Asking this first spares the caller the exception that Subscriber throws when a reward with
    // an unknown tool is executed or cancelled.
    return Reward::IsPayable() && PlayerData::Tools().GetTool(CurrencyType);
}

Sprite ToolReward::GetIcon() const {
    return PlayerData::Tools().GetTool(CurrencyType) ? Reward::GetIcon() : Sprite();
}

IntValueSubscriber& ToolReward::Subscriber() const {
    IntValueSubscriber* tool = PlayerData::Tools().GetTool(CurrencyType);
    if (!tool)
        throw std::out_of_range(fmt::format("A reward names the unknown tool '{}'.", CurrencyType));
    return *tool;
}

} // namespace Korvel::Merge
