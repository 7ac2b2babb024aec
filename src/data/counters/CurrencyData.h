/*
 * Declares the stored record of the balances and the counters through which they are changed. The
 * counters keep SetValue private, so outside code goes through Add and Subtract, which also
 * announce the change.
 */
#pragma once

#include "data/counters/IntValueSubscriber.h"
#include "engine/core/TimedCall.h"
#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The stored amounts of the three currencies.
class CurrencyCacheData : public Record, public IPrefsData, public Object {
public:
    static constexpr char StorageKey[] = "KorvelMergeCurrencyCacheData";

    CurrencyCacheData();

    int Money() const { return _money; }
    void SetMoney(int money);
    int Diamond() const { return _diamond; }
    void SetDiamond(int diamond);
    int Energy() const { return _energy; }
    /// Energy changes in bursts, so it is saved a moment after the last change.
    void SetEnergy(int energy);
    // Saves at once, even if the amount is the same, and thereby ends a waiting delayed save.
    void SetEnergyFast(int energy);

    void OnReaded() override {}
    void Reset() override;
    const FieldTable& Fields() const override;

private:
    void Save();

    // These zeros are not the starting balances, which Reset sets.
    int _money = 0;
    int _diamond = 0;
    int _energy = 0;
    // Pending only between a change through SetEnergy and the save that follows it.
    TimedCall _energySave;
};

class Money : public IntValueSubscriber {
public:
    int Value() const override;

private:
    void SetValue(int value) override;
    void OnPublished(int amount) override;
};

class Energy : public IntValueSubscriber {
public:
    int Value() const override;

private:
    void SetValue(int value) override;
    void OnPublished(int amount) override;
};

class Diamond : public IntValueSubscriber {
public:
    int Value() const override;

private:
    void SetValue(int value) override;
    void OnPublished(int amount) override;
};

/// The counters of the currencies.
struct CurrencyData {
    // The types are qualified because each member takes the name of its own type, which would
    // otherwise change its meaning within the struct.
    Merge::Money Money;
    Merge::Energy Energy;
    Merge::Diamond Diamond;
};

} // namespace Korvel::Merge
