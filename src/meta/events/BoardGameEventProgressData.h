#pragma once

#include <string>
#include <vector>

#include "data/events/GameEventData.h"
#include "data/events/GameEventPeriod.h"
#include "framework/json/JsonEditableData.h"

namespace Korvel::Merge {

/// The player's progress in one event. Every change is saved.
class BoardGameEventProgressData {
public:
    /// There is one for each name, which lasts for the run.
    static BoardGameEventProgressData& Get(const std::string& name);

    explicit BoardGameEventProgressData(std::string name);

    const JsonData& Data() const { return _data; }
    int Progress() const { return _progress; }
    void SetProgress(int progress);
    GameEventState State() const;
    void SetState(GameEventState state);

    /// The RewardProgressState of each tier.
    const std::vector<int>& Rewards() const { return _rewards; }
    /// Tiers that have no stored state count as not reached, and states that have no tier are dropped.
    void SetTierCount(std::size_t count);
    void UpdateReward(int index, RewardProgressState state);
    /// The first tier in that state, or -1.
    int GetNextIndex(RewardProgressState state) const;

    bool IsClaimed() const { return GetNextIndex(RewardProgressState::Win) < 0; }
    bool IsCompleted() const;
    bool IsEnded() const;
    bool CanShowed() const;
    void OnShowed() const;

private:
    void Save();

    std::string _name;
    JsonEditableData _data;
    int _progress;
    std::vector<int> _rewards;
};

} // namespace Korvel::Merge
