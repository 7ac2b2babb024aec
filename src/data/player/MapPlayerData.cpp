/*
 * Holds the current map, whether its introduction was shown, and the open quests and extra quests.
 * The setters and the list methods change a value only in memory and then call OnChanged, which
 * tells listeners, updates the statistics and saves, in that order. Loading goes through Fields
 * and its read methods instead, and Validate then judges the result.
 */
#include "data/player/MapPlayerData.h"

#include "data/counters/StatisticsCacheData.h"
#include "data/counters/StatisticsData.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/Checks.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

void MapPlayerData::SetMapIndex(int index) {
    // The exchange returns the old index, so setting the same one again neither publishes nor
    // saves.
    if (std::exchange(_mapIndex, index) != index)
        OnChanged();
}

void MapPlayerData::SetIntroduction(bool shown) {
    if (std::exchange(_introduction, shown) != shown)
        OnChanged();
}

// The members are changed directly rather than through the setters, so that listeners get one
// message, with the new map and its lists already in agreement.
void MapPlayerData::Next() {
    ++_mapIndex;
    _introduction = false;
    _extraQuests->clear();
    *_quests = {0};
    OnChanged();
}

void MapPlayerData::Validate() const {
    if (_isListNull)
        throw Serialization::RecordError("a list of quests is null");
    Serialization::Checks::NotNegative("MapIndex", _mapIndex);
    for (const int index : *_quests)
        Serialization::Checks::NotNegative("Quests", index);
    for (const int index : *_extraQuests)
        Serialization::Checks::NotNegative("EQuests", index);
}

// The lists are emptied in place and not replaced, because messages already sent share them.
void MapPlayerData::Reset() {
    _isListNull = false;
    _mapIndex = 0;
    _introduction = false;
    _extraQuests->clear();
    _quests->clear();
}

/// Reading does not go through the setters, which would save a record that is only half read over the whole one.
const FieldTable& MapPlayerData::Fields() const {
    static const FieldTable table{
        {"ExtraQuests", "EQuests", &MapPlayerData::StoredExtraIndexes, &MapPlayerData::ReadExtraIndexes},
        {"Quests", &MapPlayerData::StoredIndexes, &MapPlayerData::ReadIndexes},
        {"Introduction", &MapPlayerData::_introduction},
        {"MapIndex", &MapPlayerData::_mapIndex},
    };
    return table;
}

void MapPlayerData::Read(std::vector<int>& indexes, std::optional<std::vector<int>> stored) {
    // Both lists share this flag, so it is only ever raised here: a good second list must not hide
    // a null first one. Reset lowers it.
    _isListNull |= !stored;
    indexes = std::move(stored).value_or(std::vector<int>());
}

void MapPlayerData::Add(std::vector<int>& indexes, int index) {
    if (std::ranges::find(indexes, index) != indexes.end())
        return;
    indexes.push_back(index);
    OnChanged();
}

void MapPlayerData::Remove(std::vector<int>& indexes, int index) {
    if (std::erase(indexes, index) > 0)
        OnChanged();
}

void MapPlayerData::OnChanged() {
    _messenger.Publish(MapSubscriberMessage{_mapIndex, _quests, _extraQuests});
    if (CacheSystem::HasData<StatisticsCacheData>()) {
        StatisticsData::SetValue("Map", _mapIndex);
        // With no quest open there is no front element to read, and the statistic keeps its last
        // value.
        if (!_quests->empty())
            StatisticsData::SetValue("Quest", _quests->front());
    }
    CacheSystem::Save(*this);
}

} // namespace Korvel::Merge
