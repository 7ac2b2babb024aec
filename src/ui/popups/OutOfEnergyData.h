#pragma once

#include "data/rules/RuleSections.h"
#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// Today's price of an energy refill, which doubles with each one that is bought.
class OutOfEnergyData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeOutOfEnergyData";

    static constexpr int DEFAULT_COST = 10;
    static constexpr int LIMIT_COST = 80;

    static RuleSection Data() { return RuleSections::Get("OutOfEnergy"); }
    /// The first price of a day.
    static int GetRuleCost() { return RuleSections::IntOr(Data(), "StartDiamond", DEFAULT_COST); }

    int GetCost();
    /// What GetCost gives, storing nothing: the first price of a day once a day has passed.
    int PeekCost() const { return HasDayPassed() ? GetRuleCost() : _cost; }
    /// A refill has been bought.
    void Next();

    void OnReaded() override {}
    void Reset() override;
    void Validate() const override;
    const FieldTable& Fields() const override;

private:
    bool HasDayPassed() const;

    std::string _time;
    int _cost = 0;
};

} // namespace Korvel::Merge
