/*
 * Grants the energy that recharged while the game was closed, at one unit per full period up to
 * the maximum. The seconds left over go to the settings, so the current period continues, and the
 * outcome is written as a telemetry event.
 */
#include "data/sync/OfflineEnergy.h"

#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsCacheData.h"
#include "data/counters/StatisticsData.h"
#include "data/network/TelemetryEventWriter.h"
#include "data/player/PlayerInfo.h"
#include "data/settings/GameSettingsData.h"
#include "data/settings/LastRun.h"
#include "framework/cache/CacheSystem.h"
#include "framework/cache/PlayerPrefsKey.h"

namespace Korvel::Merge {

void AddOfflineEnergy(const PlayerInfo& player, GameSettingsData& settings) {
    if (player.IsNewPlayer)
        return;
    const auto currencies = CacheSystem::Read<CurrencyCacheData>();
    const int before = currencies->Energy();
    // With full energy, neither LastTime nor the remaining seconds change.
    if (before >= settings.EnergyRechargeMax())
        return;

    const DateTime now = settings.Time();
    const DateTime last = LastRun().value_or(player.LastLogin);
    CacheSystem::DataStorage().Write(PlayerPrefsKey::LastTime, DateTimeParser::To(now));

    const int rate = settings.EnergyRechargeRate();
    const double seconds = (now - last).TotalSeconds();
    // At a rate of 120, 500 seconds away leave 20 here and give 4 units below. A clock set back
    // leaves 0 and gives nothing.
    settings.SetRemainingSeconds(seconds > 0 && rate > 0 ? static_cast<float>(std::fmod(seconds, rate)) : 0);

    const std::int64_t extra = rate > 0 ? static_cast<std::int64_t>(seconds) / rate : 0;
    if (extra > 0) {
        const std::int64_t full = settings.EnergyRechargeMax();
        // The sum is made in 64 bits and clamped before the cast. With 98 of 100, 4 units give
        // 100; with -10, they give 0.
        currencies->SetEnergyFast(static_cast<int>(std::max<std::int64_t>(std::min(before + extra, full), 0)));
        if (CacheSystem::HasData<StatisticsCacheData>())
            StatisticsData::AddValue("EnergyReceived", currencies->Energy() - before);
    }

    // Amount is the uncapped count: 4 in the first case, though the energy rose by 2.
    TelemetryEventWriter::Write("custom_offline_energy", JsonMap{{"Amount", extra},
                                                                 {"Time", DateTimeParser::To(now)},
                                                                 {"LastTime", DateTimeParser::To(last)},
                                                                 {"RemainingSeconds", settings.RemainingSeconds()},
                                                                 {"OldEnergy", before},
                                                                 {"NewEnergy", currencies->Energy()}});
}

} // namespace Korvel::Merge
