#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/audio/AudioType.h"
#include "framework/grid/Coord.h"

namespace Korvel::Merge {

class Board;
class Item;
struct BoardItemData;

/// A rule of merging. `item` is always the one whose rule this is; both items stand on the target's cell by then.
class MatchExecutor {
public:
    using Items = std::vector<Ref<Item>>;

    virtual ~MatchExecutor() = default;

    virtual bool IsSame(Item& item, Item& other) const = 0;
    /// Returns the items that it made or changed.
    virtual Items Execute(Item& item, Item& other) = 0;

protected:
    virtual void PlayAudio(int order) const { PlayAudio(AudioType::Merge, order); }
    virtual void PlayAudio(AudioType type, int order) const;

    /// The cell over which the item is, which for the dragged one is not its own.
    static Coord CellUnder(Item& item);
    /// Replaces both items by one that pops up in the target's cell.
    static Ref<Item> Join(Item& item, Item& other, const BoardItemData& result);
    /// The sparkle, the sound, and whatever else a merge may yield.
    void Celebrate(Item& result) const;

    static void CreateMergeRewardsOrDuplicates(Item& item);
    static void CreateMergeRewards(Item& item);
    static void CreateDuplicates(Item& item, bool force);
    static bool IsDuplicatesAvailable(Item& item);
};

/// Two equal items become one of the next level.
class DefaultMatchExecutor : public MatchExecutor {
public:
    bool IsSame(Item& item, Item& other) const override;
    Items Execute(Item& item, Item& other) override;
};

} // namespace Korvel::Merge
