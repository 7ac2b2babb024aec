#pragma once

#include "data/producers/CooldownData.h"

#include <deque>
#include <string>
#include <vector>

namespace Korvel::Merge::Test {

/// Match keys, such as "Eggs-2".
using MatchIDs = std::vector<std::string>;

/// The seconds that a player is taken to spend on each tap.
constexpr float AVERAGE_ITEM_TIME = 1.25f;

/// One producer's share of a simulated player's results.
class UserProducerData {
public:
    UserProducerData(std::string id, std::vector<CooldownData> cooldowns)
        : ID(std::move(id)), Cooldowns(std::move(cooldowns)) {}

    /// The seconds spent waiting for the producer. Fixed when it is first asked for, which is after the last tap.
    float GetCooldowns() const;

    std::string ID;
    int ConsumedEnergy = 0;
    int ProducedItem = 0;
    std::vector<CooldownData> Cooldowns;
    /// Stands in for the board. Equal items merge at once, so it never holds a key twice.
    MatchIDs Storage;
    MatchIDs Duplicates;
    /// A second storage, for what merges drop.
    MatchIDs Rewards;

private:
    float SumCooldowns() const;

    mutable std::optional<float> _cooldowns;
};

/// The results of one simulated player.
class UserResultData {
public:
    UserResultData(bool isRewards, bool isDuplicates) : _isRewards(isRewards), _isDuplicates(isDuplicates) {}

    bool IsRewards() const { return _isRewards; }
    bool IsDuplicates() const { return _isDuplicates; }
    /// In the order of first use.
    const std::deque<UserProducerData>& Items() const { return _items; }

    /// Does nothing for a producer that has a record. A record stays in place when others are added.
    void Add(const std::string& id, std::vector<CooldownData> cooldowns = {});
    /// Null for a producer without a record.
    UserProducerData* Get(const std::string& id);

    int TotalConsumedEnergy() const;
    int TotalProducedItem() const;
    /// Producers recharge side by side, so only the longest wait counts.
    float MaxCooldowns() const;
    /// These three are sums over the producers.
    int MaxItems() const { return TotalLength(&UserProducerData::Storage); }
    int MaxDuplicates() const { return TotalLength(&UserProducerData::Duplicates); }
    int MaxRewards() const { return TotalLength(&UserProducerData::Rewards); }

private:
    int Total(int UserProducerData::*figure) const;
    int TotalLength(MatchIDs UserProducerData::*list) const;

    bool _isRewards;
    bool _isDuplicates;
    std::deque<UserProducerData> _items;
};

using Users = std::vector<std::shared_ptr<UserResultData>>;

} // namespace Korvel::Merge::Test
