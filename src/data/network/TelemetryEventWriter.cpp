/*
 * Stamps an event with its name, data and player, and hands it to the current network.
 */
#include "data/network/TelemetryEventWriter.h"

#include "data/network/NetworkManager.h"
#include "data/network/TelemetryPrefsData.h"
#include "data/player/PlayerData.h"

namespace Korvel::Merge::TelemetryEventWriter {

void Write(std::string name, const JsonValue& data) {
    if (!NetworkManager::IsInitialized())
        return;
    TelemetryEvent telemetry;
    // Taken when the event happens. If it is still unset, the sender fills in the player at
    // sending time.
    telemetry.Entity = PlayerData::Info().Entity;
    telemetry.Name = std::move(name);
    telemetry.Data = data;
    NetworkManager::Current()->WriteTelemetryEvent(telemetry);
}

} // namespace Korvel::Merge::TelemetryEventWriter
