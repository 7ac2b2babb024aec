/*
 * Keeps the three balances in one cached record and saves it when they change. The counters hold
 * no amount themselves: they read and set that record through CacheSystem, and publish each change
 * as a message.
 */
#include "data/counters/CurrencyData.h"

#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

CurrencyCacheData::CurrencyCacheData() {
    // An energy change still waiting for its delayed save is written now, or it would miss this
    // commit.
    Preferences::Committing().Subscribe(this, [this] {
        if (_energySave.IsPending())
            Save();
    });
}

void CurrencyCacheData::SetMoney(int money) {
    if (std::exchange(_money, money) != money)
        Save();
}

void CurrencyCacheData::SetDiamond(int diamond) {
    if (std::exchange(_diamond, diamond) != diamond)
        Save();
}

void CurrencyCacheData::SetEnergy(int energy) {
    constexpr float SaveDelay = 0.3f;
    if (std::exchange(_energy, energy) == energy)
        return;
    // Each change restarts the wait: changes at 0, 0.2 and 0.4 seconds lead to one save at 0.7.
    _energySave.Cancel();
    _energySave = TimedCall::After(*this, SaveDelay, [this] { Save(); });
}

void CurrencyCacheData::SetEnergyFast(int energy) {
    _energy = energy;
    Save();
}

// Sets the starting balances in memory only; nothing is saved here.
void CurrencyCacheData::Reset() {
    _money = 0;
    _energy = 100;
    _diamond = 200;
}

const FieldTable& CurrencyCacheData::Fields() const {
    // These names are the stored keys, so renaming one would lose the amounts saved under it.
    static const FieldTable table{
        {"Money", &CurrencyCacheData::_money},
        {"Diamond", &CurrencyCacheData::_diamond},
        {"Energy", &CurrencyCacheData::_energy},
    };
    return table;
}

void CurrencyCacheData::Save() {
    // A save writes all three amounts, so a waiting energy save has nothing left to do.
    _energySave.Cancel();
    CacheSystem::Save(*this);
}

int Money::Value() const {
    return CacheSystem::Read<CurrencyCacheData>()->Money();
}

void Money::SetValue(int value) {
    CacheSystem::Read<CurrencyCacheData>()->SetMoney(value);
}

void Money::OnPublished(int amount) {
    _messenger.Publish(MoneySubscriberMessage{amount});
}

int Energy::Value() const {
    return CacheSystem::Read<CurrencyCacheData>()->Energy();
}

void Energy::SetValue(int value) {
    CacheSystem::Read<CurrencyCacheData>()->SetEnergy(value);
}

void Energy::OnPublished(int amount) {
    _messenger.Publish(EnergySubscriberMessage{amount});
}

int Diamond::Value() const {
    return CacheSystem::Read<CurrencyCacheData>()->Diamond();
}

void Diamond::SetValue(int value) {
    CacheSystem::Read<CurrencyCacheData>()->SetDiamond(value);
}

void Diamond::OnPublished(int amount) {
    _messenger.Publish(DiamondSubscriberMessage{amount});
}

} // namespace Korvel::Merge
