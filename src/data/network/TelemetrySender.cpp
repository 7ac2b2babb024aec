/*
 * Sends the stored telemetry in batches from the head of the queue, and skips a batch once it is
 * confirmed. WriteEvents does nothing until Load or Add has fetched the queue. The count in
 * _sending joins the steps: it holds back a second batch, keeps Add from dropping events on their
 * way, and tells the answer how many to skip.
 */
#include "data/network/TelemetrySender.h"

#include "data/network/Payload.h"
#include "data/network/TelemetryPrefsData.h"
#include "engine/sdk/Sdk.h"
#include "framework/cache/CacheSystem.h"
#include "framework/core/Debugger.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

namespace {

constexpr char EventNamespace[] = "custom.korvel.events";
constexpr char LogPrefix[] = "WriteEvents => ";

} // namespace

void TelemetrySender::Load() {
    if (!_data)
        _data = CacheSystem::Read<TelemetryPrefsData>();
}

void TelemetrySender::Add(const TelemetryEvent& telemetry) {
    try {
        Load();
        _data->Add(telemetry, _sending);
    } catch (const JsonError& error) {
        Debugger::LogError(fmt::format("The event {} cannot be queued: {}", telemetry.Name, error.what()));
    }
}

void TelemetrySender::WriteEvents(const Entity& player) {
    if (_sending > 0 || !_data || _data->Events().empty())
        return;
    std::vector<TelemetryEntry> batch = NextBatch(player);
    // The queue is not empty here, so its first event alone is over the limit. Left in place, it
    // would block all those behind it.
    if (batch.empty())
        return _data->Skip(1);

    std::string names;
    for (const TelemetryEntry& entry : batch)
        names += entry.Name + ",";
    const auto answer = [this, names](const IBackendClient::Failure& failure) {
        // Cleared on failure too: the events then stay at the head, and a later WriteEvents tries
        // them again.
        const int sent = std::exchange(_sending, 0);
        if (!failure) {
            _data->Skip(sent);
            Debugger::LogSuccess(LogPrefix + names);
        } else if (failure->Code != BackendError::Unavailable) {
            Debugger::LogError(LogPrefix + failure->Message);
        }
    };
    // Set before the call, in case the answer comes within it.
    _sending = static_cast<int>(batch.size());
    try {
        Sdk::Get<IBackendClient>().WriteTelemetry(std::move(batch), WhileAlive(this, answer));
    } catch (...) {
        // Otherwise the count would stay set after a throw, and no later batch could start.
        _sending = 0;
        throw;
    }
}

std::vector<TelemetryEntry> TelemetrySender::NextBatch(const Entity& player) const {
    std::vector<TelemetryEntry> batch;
    int size = 0;
    for (const TelemetryEvent& event : _data->Events()) {
        std::string payload = CacheSystem::Serializer().Serialize(event.Data);
        // Added before the check, so the event that crosses the limit stays out: with a limit of
        // 100, payloads of 40, 50 and 30 send two and leave the third.
        size += Payload::SizeOf(payload);
        if (size > Payload::MaxSize)
            break;
        // An entity with an empty identifier counts as none.
        const Entity& entity = event.Entity && !event.Entity->Id.empty() ? *event.Entity : player;
        batch.push_back({EventNamespace, event.Name, {entity.Id, entity.Type}, std::move(payload)});
    }
    return batch;
}

} // namespace Korvel::Merge
