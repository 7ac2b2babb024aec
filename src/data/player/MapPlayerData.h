#pragma once

#include <optional>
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
    /// No index is below zero, and neither list was stored as null, which would have lost the quests that were open.
    void Validate() const override;
    void Reset() override;
    const FieldTable& Fields() const override;

private:
    // The lists are read as optionals so that a null one can be told from an empty one.
    std::optional<std::vector<int>> StoredIndexes() const { return *_quests; }
    void ReadIndexes(std::optional<std::vector<int>> indexes) { Read(*_quests, std::move(indexes)); }
    std::optional<std::vector<int>> StoredExtraIndexes() const { return *_extraQuests; }
    void ReadExtraIndexes(std::optional<std::vector<int>> indexes) { Read(*_extraQuests, std::move(indexes)); }
    void Read(std::vector<int>& indexes, std::optional<std::vector<int>> stored);
    void Add(std::vector<int>& indexes, int index);
    void Remove(std::vector<int>& indexes, int index);
    void OnChanged();

    std::shared_ptr<std::vector<int>> _extraQuests = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<int>> _quests = std::make_shared<std::vector<int>>();
    bool _introduction = false;
    int _mapIndex = 0;
    bool _isListNull = false;
};

} // namespace Korvel::Merge
