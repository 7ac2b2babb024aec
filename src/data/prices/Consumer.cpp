/*
 * Makes prices by kind and carries out payment. Execute asks IsActive, subtracts the amount from
 * the kind's counter and ends in OnExecuted, or goes to OnNonExecuted without touching the
 * counter. The kinds differ by overriding these hooks.
 */
#include "data/prices/Consumer.h"

#include "data/catalogues/ConsumerVisuals.h"
#include "data/counters/IntValueSubscriber.h"
#include "data/prices/CounterConsumers.h"
#include "data/prices/FreeConsumers.h"
#include "data/rules/CostsRule.h"
#include "framework/serialization/FieldTable.h"
#include "framework/utilities/StringExtensions.h"

namespace Korvel::Merge {

// A new kind of price needs an entry here for its class to be created.
const KindTable<Consumer>& Consumer::Kinds() {
    static const KindTable<Consumer> kinds{
        {ConsumerType::Free, New<FreeConsumer>},
        {ConsumerType::Energy, New<EnergyConsumer>},
        {ConsumerType::Money, New<MoneyConsumer>},
        {ConsumerType::Diamonds, New<DiamondConsumer>},
        {ConsumerType::RewardedVideos, New<RewardedVideosConsumer>},
        {ConsumerType::Tool, New<ToolConsumer>},
    };
    return kinds;
}

const FieldTable& Consumer::Fields() const {
    // An amount that is read goes through SetAmount, so AmountChanged is raised if it differs.
    static const FieldTable table{{"Type", &Consumer::Type}, {"Amount", "A", &Consumer::Amount, &Consumer::SetAmount}};
    return table;
}

const FieldTable& ToolConsumer::Fields() const {
    // Adds the tool's ID to the fields that every price has.
    static const FieldTable table(Consumer::Fields(), {{"ID", "I", &ToolConsumer::ID}});
    return table;
}

std::shared_ptr<Consumer> Consumer::GetConsumer(ConsumerType type) {
    return Kinds().Create(type);
}

std::shared_ptr<Consumer> Consumer::GetConsumer(ConsumerType type, const Product& product) {
    auto consumer = GetConsumer(type);
    consumer->SetAmount(GetAmount(type, product));
    return consumer;
}

int Consumer::GetAmount(ConsumerType type, const Product& product) {
    return CostsRule::Get(type, product);
}

std::string Consumer::KindName() const {
    // A tool's price returns its ID instead, so both its name and its icon are those of the tool.
    return EnumName(Type());
}

std::string Consumer::Name() const {
    return StringExtensions::ToLowerInvariant(KindName());
}

Sprite Consumer::GetIcon() const {
    return ConsumerVisualDataManager::GetData(KindName()).Icon;
}

void Consumer::SetAmount(int amount) {
    // The amount is stored before the event, and going from 5 to 5 raises nothing.
    if (std::exchange(_amount, amount) != amount)
        AmountChanged.Raise(amount);
}

void Consumer::Execute(Success success, Action failed) {
    // Paying may well destroy whatever holds the price.
    const auto self = KeepAlive();
    if (!IsActive()) {
        OnNonExecuted(failed);
        return;
    }
    // Taken before OnExecuted, whose overrides read the counter to show what is left.
    Subscriber().Subtract(_amount);
    OnExecuted(success);
}

// Answers at once. A currency calls this after its own work; a video replaces it and answers when
// the video is over.
void Consumer::OnExecuted(const Success& success) {
    if (success)
        success(true);
}

} // namespace Korvel::Merge
