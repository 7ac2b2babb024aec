#pragma once

#include <string>
#include <vector>

#include "data/catalogues/ItemVisuals.h"

namespace Korvel::Merge {

/// Pictures by level. A level that has none gets the last one.
struct ItemDatas {
    int Count() const { return static_cast<int>(Datas.size()); }
    ItemVisualData GetData(int level) const { return {Datas.at(level >= 0 && level < Count() ? level : Count() - 1)}; }

    std::vector<Sprite> Datas;
};

enum class ItemCategoryType { None, Morning, Chest, Party, Outdoor, Traditional, Event };

/// Chains that belong together.
struct ItemCategory : Record {
    const FieldTable& Fields() const override;

    ItemCategoryType Category = ItemCategoryType::None;
    Engine::Sprite Sprite;
    /// The names of the chains.
    std::vector<std::string> Visuals;
};

struct ItemCategories {
    std::vector<ItemCategory> Datas;
};

/// The backgrounds of a cell in an item's information popup.
struct ItemInfoCellData : Record {
    const FieldTable& Fields() const override;

    Sprite Unselect;
    Sprite Select;
    Sprite Producer;
};

/// The pictures of a row of the leaderboard.
struct LeaderboardItemDatas : Record {
    Sprite GetMedal(int position, bool isMe) const;
    Sprite GetBackground(bool isMe) const { return isMe ? BackgroundMe : BackgroundNormal; }
    Sprite GetScoreBackground(bool isMe) const { return isMe ? ScoreBackgroundMe : ScoreBackgroundNormal; }
    const FieldTable& Fields() const override;

    Sprite BackgroundNormal;
    Sprite BackgroundMe;
    Sprite ScoreBackgroundNormal;
    Sprite ScoreBackgroundMe;
    /// The three medals, then the plain badge of another player, then the player's own.
    std::vector<Sprite> Items;
};

/// The size of a lesson's panel and the keys of its texts.
struct TutorialData : Record {
    Vector2 Size() const { return {Width, Height}; }
    const FieldTable& Fields() const override;

    float Width = 500;
    float Height = 500;
    std::vector<std::string> Keys;
};

} // namespace Korvel::Merge
