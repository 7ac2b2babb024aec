/*
 * Holds the saved progress, state and tier rewards of each event in one record per name. Get
 * builds a record from the player's stored data on first use and returns the same one afterwards.
 * SetProgress, SetState and UpdateReward write into the editable data and pass the whole of it on
 * through Save.
 */
#include "meta/events/BoardGameEventProgressData.h"

#include <map>

#include "data/catalogues/ShortKeys.h"
#include "data/events/EventsShowData.h"
#include "data/events/PlayerEvents.h"
#include "data/player/PlayerData.h"
#include "engine/core/Statics.h"
#include "framework/cache/CacheSystem.h"

namespace Korvel::Merge {
namespace {

// Used as it stands, while the state and rewards keys go through ShortKeysManager. Progress stored
// under this key would not be found under another.
constexpr char ProgressKey[] = "Progress";
constexpr int Unreached = static_cast<int>(RewardProgressState::Empty);

Static<std::map<std::string, BoardGameEventProgressData>> records;

} // namespace

BoardGameEventProgressData& BoardGameEventProgressData::Get(const std::string& name) {
    return records->try_emplace(name, name).first->second;
}

// Members are initialised in their declared order, so _name is filled before _data looks it up,
// and _data before progress and rewards are read from it.
BoardGameEventProgressData::BoardGameEventProgressData(std::string name)
    : _name(std::move(name)), _data(PlayerData::Events().GetPlayerData(_name).value_or(JsonEditableData())),
      _progress(_data.GetInt(ProgressKey).value_or(0)),
      _rewards(_data.GetIntList(ShortKeysManager::ToShort("Rewards")).value_or(std::vector<int>())) {}

void BoardGameEventProgressData::SetProgress(int progress) {
    _progress = progress;
    _data.AddNumber(ProgressKey, progress);
    Save();
}

GameEventState BoardGameEventProgressData::State() const {
    const std::optional<int> state = _data.GetInt(ShortKeysManager::ToShort("State"));
    return state ? static_cast<GameEventState>(*state) : GameEventState::NotStart;
}

void BoardGameEventProgressData::SetState(GameEventState state) {
    _data.AddNumber(ShortKeysManager::ToShort("State"), static_cast<int>(state));
    Save();
}

void BoardGameEventProgressData::SetTierCount(std::size_t count) {
    // This alters the list in memory only; the next UpdateReward writes it out. Two stored states
    // and a count of four give two more unreached tiers.
    _rewards.resize(count, Unreached);
}

void BoardGameEventProgressData::UpdateReward(int index, RewardProgressState state) {
    // A negative index or one past the last tier throws here, before anything is written.
    _rewards.at(index) = static_cast<int>(state);
    _data.AddNumberList(ShortKeysManager::ToShort("Rewards"), _rewards);
    Save();
}

int BoardGameEventProgressData::GetNextIndex(RewardProgressState state) const {
    // If tiers 1 and 3 are both in the wanted state, the result is 1.
    const auto tier = std::ranges::find(_rewards, static_cast<int>(state));
    return tier == _rewards.end() ? -1 : static_cast<int>(tier - _rewards.begin());
}

bool BoardGameEventProgressData::IsCompleted() const {
    // Only the last tier decides, and without tiers the event is not completed.
    return !_rewards.empty() && _rewards.back() != Unreached;
}

bool BoardGameEventProgressData::IsEnded() const {
    return PlayerData::Events().IsEnded(_name);
}

bool BoardGameEventProgressData::CanShowed() const {
    return CacheSystem::Read<EventsShowData>()->CanShowed(_name);
}

void BoardGameEventProgressData::OnShowed() const {
    CacheSystem::Read<EventsShowData>()->OnShowed(_name);
}

void BoardGameEventProgressData::Save() {
    PlayerData::Events().UpdatePlayerData(_name, _data);
}

} // namespace Korvel::Merge
