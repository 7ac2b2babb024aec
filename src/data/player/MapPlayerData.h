#pragma once

#include <vector>

#include "data/counters/Subscriber.h"
#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The lists are the record's own, so a listener sees them as they are when the message arrives.
struct MapSubscriberMessage {
    int MapIndex;
    std::shared_ptr<const std::vector<int>> QuestIndexes;
    std::shared_ptr<const std::vector<int>> ExtraIndexes;
};

/// Which map the player is renovating, and which of its quests are open.
class MapPlayerData : public Record, public IPrefsData, public Subscriber {
public:
    static constexpr char StorageKey[] = "KorvelMergeMapPlayerData";

    int MapIndex() const { return _mapIndex; }
    void SetMapIndex(int index);
    /// Whether the map's introduction has been shown.
    bool Introduction() const { return _introduction; }
    void SetIntroduction(bool shown);

    const std::vector<int>& GetIndexes() const { return *_quests; }
    void AddQuestIndex(int index) { Add(*_quests, index); }
    void RemoveQuestIndex(int index) { Remove(*_quests, index); }
    const std::vector<int>& GetExtraIndexes() const { return *_extraQuests; }
    void AddExtraQuestIndex(int index) { Add(*_extraQuests, index); }
    void RemoveExtraQuestIndex(int index) { Remove(*_extraQuests, index); }

    /// Moves on to the first quest of the next map.
    void Next();

    void OnReaded() override {}
    void Reset() override;
    const FieldTable& Fields() const override;

private:
    void ReadIndexes(std::vector<int> indexes) { *_quests = std::move(indexes); }
    void ReadExtraIndexes(std::vector<int> indexes) { *_extraQuests = std::move(indexes); }
    void Add(std::vector<int>& indexes, int index);
    void Remove(std::vector<int>& indexes, int index);
    void OnChanged();

    std::shared_ptr<std::vector<int>> _extraQuests = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<int>> _quests = std::make_shared<std::vector<int>>();
    bool _introduction = false;
    int _mapIndex = 0;
};

} // namespace Korvel::Merge
