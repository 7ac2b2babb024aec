/*
 * Joins the event definitions with the runs that the backend reports and the progress stored on
 * the device. Initialize fills three maps: definitions, runs, and definitions of events with
 * stored progress but no current run. The queries then read those maps and parse objects from them
 * on request. Progress itself is not held here but in the cached PlayerEventsData, which
 * Initialize also prunes and updates.
 */
#include "data/events/PlayerEvents.h"

#include "data/catalogues/ShortKeys.h"
#include "data/counters/StatisticsData.h"
#include "data/events/GameEventData.h"
#include "data/events/GameEventPeriod.h"
#include "data/events/PlayerEventsData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/PendingClaims.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/ISerializer.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

namespace {

template <class T>
std::shared_ptr<T> Parse(const JsonData* data) {
    // Null passes through, so callers can hand over a failed look-up unchecked.
    return data ? CacheSystem::Serializer().Deserialize<T>(data->JSON()) : nullptr;
}

/// An identifier may be a text or a number, and is compared as written.
std::string TextOf(const JsonData& data, std::string_view key) {
    // A missing key gives an empty text, so two objects that both lack an identifier compare as
    // equal.
    const JsonValue* value = data.BaseData()->Find(key);
    return value ? value->JSON() : std::string();
}

} // namespace

PlayerEvents::PlayerEvents() {
    Cache();
}

void PlayerEvents::Initialize(const std::optional<JsonData>& json, const JsonData& events) {
    std::vector<std::string> names = events.Keys();
    // The sort and the loop below dereference GetData unchecked, so names without data must go
    // first.
    std::erase_if(names, [&](const std::string& name) { return !events.GetData(name); });
    // A missing priority counts as 0 and ties keep the table's order: priorities 2, none, 0 become
    // none, 0, 2.
    std::ranges::stable_sort(
        names, {}, [&](const std::string& name) { return events.GetData(name)->GetNumber("Priority").value_or(0); });

    _events = {};
    _datas = {};
    _removedDatas = {};
    for (const std::string& name : names) {
        _events[name] = *events.GetData(name);
        // Every defined event gets an entry, though an empty one if the backend did not answer or
        // does not list it. Contains therefore means defined, and IsListed means running.
        _datas[name] = json ? json->GetData(name) : std::nullopt;
    }

    // What the device keeps of an event that is no longer defined is of no use; that of one which only does not run
    // this time is kept for when it comes back.
    const std::shared_ptr<PlayerEventsData> cache = Cache();
    // Keys returns a copy, so removing entries inside the loop is allowed. Find cannot fail below,
    // as _events and _datas hold the same names.
    for (const std::string& name : cache->Keys()) {
        if (!_datas.Contains(name))
            cache->Remove(name);
        else if (!IsListed(name))
            _removedDatas[name] = *_events.Find(name);
    }

    // Progress in the same run is newer on the device than on the backend.
    for (const auto& [name, run] : _datas) {
        const std::optional<JsonData> progress = run ? run->GetData("PlayerData") : std::nullopt;
        if (!progress)
            continue;
        if (!cache->Contains(name))
            cache->Add(name, *progress);
        else if (TextOf(*progress, "ID") != TextOf(*cache->GetData(name), ShortKeysManager::ToShort("ID")))
            cache->Update(name, *progress);
    }
}

JsonData PlayerEvents::RunOf(const std::string& name) const {
    // For an event that is not listed the empty object has no start level and no period, so
    // IsAvailable and IsEnded both give false.
    return _datas.Get(name).value_or(JsonData());
}

bool PlayerEvents::IsListed(const std::string& name) const {
    return _datas.Get(name).has_value();
}

bool PlayerEvents::IsAvailable(const std::string& name) const {
    const std::optional<int> startLevel = RunOf(name).GetInt("StartLevel");
    // A run without a start level is not available to anyone; a player exactly at the level is let
    // in.
    return startLevel && PlayerData::Statistics().Level.Value() >= *startLevel;
}

bool PlayerEvents::IsEnded(const std::string& name) const {
    const std::shared_ptr<GameEventPeriod> period = GetEventPeriod(name);
    return period && TimerController::Now() >= DateTimeParser::From(period->End);
}

std::shared_ptr<GameEventData> PlayerEvents::GetGameEvent(const std::string& name) const {
    // Also answers for a defined event that the backend does not list. The definition is parsed
    // again on each call.
    return _datas.Contains(name) ? Parse<GameEventData>(_events.Find(name)) : nullptr;
}

std::shared_ptr<GameEventData> PlayerEvents::GetRemovedGameEvent(const std::string& name) const {
    return Parse<GameEventData>(_removedDatas.Find(name));
}

std::shared_ptr<GameEventPeriod> PlayerEvents::GetEventPeriod(const std::string& name) const {
    const std::optional<JsonData> period = RunOf(name).GetData("Period");
    return period ? Parse<GameEventPeriod>(&*period) : nullptr;
}

std::optional<JsonEditableData> PlayerEvents::GetPlayerData(const std::string& name) const {
    return Cache()->GetData(name);
}

std::string PlayerEvents::RunIdOf(const JsonData& data) {
    return TextOf(data, ShortKeysManager::ToShort("ID"));
}

void PlayerEvents::JudgeClaims() const {
    PendingClaims::Judge(ClaimKind::EventTiers, [this](const PendingClaim& claim) -> std::optional<bool> {
        // The keys are the event's name, the run's identifier and then the tier indices.
        if (claim.Keys.size() < 2)
            return false;
        const std::optional<JsonEditableData> data = GetPlayerData(claim.Keys[0]);
        // Progress of another run says nothing about this claim, so it counts as unpaid.
        if (!data || RunIdOf(*data) != claim.Keys[1])
            return false;
        const std::vector<int> states =
            data->GetIntList(ShortKeysManager::ToShort("Rewards")).value_or(std::vector<int>());
        // Every tier must be marked Claim, which is 1. With states 1, 0, 1, a claim for tiers 0
        // and 2 is paid, but one for tiers 0 and 1 is not; an index outside the list is unpaid.
        return std::all_of(claim.Keys.begin() + 2, claim.Keys.end(), [&](const std::string& tier) {
            const int index = std::atoi(tier.c_str());
            return index >= 0 && index < std::ssize(states) &&
                   states[index] == static_cast<int>(RewardProgressState::Claim);
        });
    });
}

void PlayerEvents::UpdatePlayerData(const std::string& name, const JsonData& data) {
    // Does nothing for an event without stored progress, as Update takes only known names.
    Cache()->Update(name, data);
}

void PlayerEvents::Remove(const std::string& name) {
    Cache()->Remove(name);
}

std::string PlayerEvents::JSON() const {
    return Cache()->JSON();
}

std::shared_ptr<PlayerEventsData> PlayerEvents::Cache() {
    return CacheSystem::Read<PlayerEventsData>();
}

std::optional<JsonData> PlayerOffers::Get(const std::string& name) {
    // The first result for a name is remembered, even if it is empty. Before Initialize nothing is
    // remembered, so asking too early does not block a later look-up.
    if (_data && !_offers.Contains(name))
        _offers[name] = _data->GetData(name);
    return _offers.Get(name);
}

} // namespace Korvel::Merge
