#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class Reward;

enum class EventType { CollectItemFromCustomer, CollectMoney, MergeItem, SpendDiamond, VIPCustomer };

enum class RewardProgressState { Empty = -1, Win, Claim };

/// One tier of a track of rewards.
struct ProgressData : Record {
    const FieldTable& Fields() const override;

    /// What the tier needs beyond the tiers before it.
    std::optional<int> Count;
    std::vector<std::shared_ptr<Reward>> Rewards;
};

/// An entry of "Events": the definition from which a running event is built.
struct GameEventData : Record {
    static const KindTable<GameEventData>& Kinds();

    virtual EventType Type() const = 0;
    const FieldTable& Fields() const override;

    int Priority = 0;
    /// An item chain, whose meaning depends on the kind.
    std::string ID;
    std::vector<ProgressData> Progress;
};

/// Customers also pay the chain ID, one item for so much money or tool value.
struct CollectItemFromCustomerEventData : GameEventData {
    EventType Type() const override { return EventType::CollectItemFromCustomer; }
    const FieldTable& Fields() const override;

    float MoneyDivide = 0;
    float ToolDivide = 0;
};

/// Counts the money earned.
struct CollectMoneyEventData : GameEventData {
    EventType Type() const override { return EventType::CollectMoney; }
};

/// Counts the merges of the chain ID, or of every chain if that is empty.
struct MergeItemEventData : GameEventData {
    EventType Type() const override { return EventType::MergeItem; }
};

/// Counts the diamonds spent.
struct SpendDiamondEventData : GameEventData {
    EventType Type() const override { return EventType::SpendDiamond; }
};

/// One special customer waits to be served.
struct VIPCustomerEventData : GameEventData {
    EventType Type() const override { return EventType::VIPCustomer; }
    const FieldTable& Fields() const override;

    std::string Name;
};

} // namespace Korvel::Merge
