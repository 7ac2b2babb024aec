#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class Consumer;
class Reward;

/// One step of a room's renovation.
struct QuestData : Record {
    const FieldTable& Fields() const override;

    std::vector<std::shared_ptr<Reward>> Rewards;
    std::shared_ptr<Merge::Consumer> Consumer;
    /// Whether the dialogues before and after the quest's animation may play. Unset allows both.
    std::optional<std::vector<bool>> Dialogues;
};

/// A room and its quests. Each quest belongs to the marker of the same index in the room's template.
struct MapData : Record {
    const FieldTable& Fields() const override;

    std::string ID;
    std::vector<std::shared_ptr<QuestData>> Quests;
    std::vector<std::shared_ptr<QuestData>> ExtraQuests;
    /// Whether the introduction plays on the first visit. Unset means that it does.
    std::optional<bool> Dialogue;
};

} // namespace Korvel::Merge
