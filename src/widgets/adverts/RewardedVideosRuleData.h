/*
 * Allowances of rewarded videos, one record for each feature. The base class counts and renews,
 * while a derived class adds its own StorageKey and, through GetRuleData, the section that holds
 * its limit.
 */
#pragma once

#include <string>

#include "data/rules/RuleSections.h"
#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// How many videos a feature still allows. The allowance comes back 24 hours after its last use.
class BaseRewardedVideosRuleData : public Record, public IPrefsData {
public:
    /// Renews the allowance first, if that is due.
    int GetLimit();
    /// Takes one use.
    void Next();

    // Nothing to do after loading: a stale record is noticed when GetLimit or Next looks at its
    // time.
    void OnReaded() override {}
    void Reset() override;
    void Validate() const override;
    const FieldTable& Fields() const override;

protected:
    // Read only by Reset, so a different limit in the section counts from the next renewal and not
    // for a running allowance.
    virtual RuleSection GetRuleData() const = 0;

private:
    bool IsWindowOpen() const;
    void Save() const;

    // Moment of the last use or renewal as DateTimeParser writes it; empty until the first
    // renewal.
    std::string _time;
    // Uses left, not the configured maximum. The initial 0 does not mean used up, because GetLimit
    // renews a record with an empty time before it answers.
    int _limit = 0;
};

class RewardedVideosEnergyRuleData : public BaseRewardedVideosRuleData {
public:
    static constexpr char StorageKey[] = "KorvelMergeRewardedVideosEnergyRuleData";

private:
    RuleSection GetRuleData() const override;
};

class RewardedVideosFlashSalesRuleData : public BaseRewardedVideosRuleData {
public:
    static constexpr char StorageKey[] = "KorvelMergeRewardedVideosFlashSalesRuleData";

private:
    RuleSection GetRuleData() const override;
};

class RewardedVideosDuplicatesRuleData : public BaseRewardedVideosRuleData {
public:
    static constexpr char StorageKey[] = "KorvelMergeRewardedVideosDuplicatesRuleData";

private:
    RuleSection GetRuleData() const override;
};

class RewardedVideosCooldownsRuleData : public BaseRewardedVideosRuleData {
public:
    static constexpr char StorageKey[] = "KorvelMergeRewardedVideosCooldownsRuleData";

private:
    RuleSection GetRuleData() const override;
};

class RewardedVideosLockedRuleData : public BaseRewardedVideosRuleData {
public:
    static constexpr char StorageKey[] = "KorvelMergeRewardedVideosLockedRuleData";

private:
    RuleSection GetRuleData() const override;
};

} // namespace Korvel::Merge
