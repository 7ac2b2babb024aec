#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/json/JsonEditableData.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Merge {

class PlayerEventsData;
struct GameEventData;
struct GameEventPeriod;

/// The timed events as they stand for this player: the configuration's definitions, joined with the runs that the
/// backend reports and the progress that the device has stored.
class PlayerEvents {
public:
    using ByName = OrderedMap<std::string, JsonData>;
    /// Nothing for an event that the backend does not run this time.
    using Runs = OrderedMap<std::string, std::optional<JsonData>>;

    PlayerEvents();

    /// From the backend's runs, if it answered, and the "Events" table.
    void Initialize(const std::optional<JsonData>& json, const JsonData& events);

    /// Every defined event, by priority, with the backend's entry for it. An event that the backend does not list this
    /// time keeps the progress that the device has stored, for when it comes back.
    const Runs& Datas() const { return _datas; }
    /// The definitions of the events that the device has progress of but that the backend does not run this time.
    const ByName& RemovedDatas() const { return _removedDatas; }
    /// Whether the backend runs the event this time.
    bool IsListed(const std::string& name) const;

    bool IsAvailable(const std::string& name) const;
    bool IsEnded(const std::string& name) const;
    /// These are null where there is none.
    std::shared_ptr<GameEventData> GetGameEvent(const std::string& name) const;
    std::shared_ptr<GameEventData> GetRemovedGameEvent(const std::string& name) const;
    std::shared_ptr<GameEventPeriod> GetEventPeriod(const std::string& name) const;

    std::optional<JsonEditableData> GetPlayerData(const std::string& name) const;
    /// The identifier of the run to which an event's player data belongs.
    static std::string RunIdOf(const JsonData& data);
    /// Owes the claims of tiers that were cut short if the device's record of their run has them as paid, which must
    /// be told before the start-up changes the record. The device sends them so, and the backend, which keeps paid
    /// tiers paid, comes to have them paid either way.
    void JudgeClaims() const;
    void UpdatePlayerData(const std::string& name, const JsonData& data);
    void Remove(const std::string& name);
    std::string JSON() const;

private:
    static std::shared_ptr<PlayerEventsData> Cache();

    /// The backend's entry for a name, or an empty one.
    JsonData RunOf(const std::string& name) const;

    Runs _datas;
    ByName _removedDatas;
    ByName _events;
};

/// The parts of an offers object, by name.
class PlayerOffers {
public:
    void Initialize(JsonData data) { _data = std::move(data); }
    std::optional<JsonData> Get(const std::string& name);

private:
    std::optional<JsonData> _data;
    OrderedMap<std::string, std::optional<JsonData>> _offers;
};

} // namespace Korvel::Merge
