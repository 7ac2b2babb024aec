/*
 * Describes to the serializer the records behind several pages, such as item categories, cell
 * backgrounds and lesson panels, and picks the badge for a leaderboard row. Each field table pairs
 * the name used in the data with its member, so renaming an entry there changes which data is
 * read.
 */
#include "data/catalogues/PageVisuals.h"

#include "data/catalogues/Catalogue.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& ItemCategory::Fields() const {
    static const FieldTable table{
        {"Category", &ItemCategory::Category},
        {"Sprite", &ItemCategory::Sprite},
        {"Visuals", &ItemCategory::Visuals},
    };
    return table;
}

const FieldTable& ItemInfoCellData::Fields() const {
    static const FieldTable table{
        {"Unselect", &ItemInfoCellData::Unselect},
        {"Select", &ItemInfoCellData::Select},
        {"Producer", &ItemInfoCellData::Producer},
    };
    return table;
}

const FieldTable& LeaderboardItemDatas::Fields() const {
    static const FieldTable table{
        {"BackgroundNormal", &LeaderboardItemDatas::BackgroundNormal},
        {"BackgroundMe", &LeaderboardItemDatas::BackgroundMe},
        {"ScoreBackgroundNormal", &LeaderboardItemDatas::ScoreBackgroundNormal},
        {"ScoreBackgroundMe", &LeaderboardItemDatas::ScoreBackgroundMe},
        {"Items", &LeaderboardItemDatas::Items},
    };
    return table;
}

// Positions count from 1: position 2 gets Items[1], whoever holds it. Any other position, 0
// included, gets Items[4] for the player and Items[3] for others. A list too short for the index
// throws.
Sprite LeaderboardItemDatas::GetMedal(int position, bool isMe) const {
    constexpr int Medals = 3;
    if (position >= 1 && position <= Medals)
        return Items.at(position - 1);
    return Items.at(isMe ? Medals + 1 : Medals);
}

const FieldTable& TutorialData::Fields() const {
    static const FieldTable table{
        {"Width", &TutorialData::Width},
        {"Height", &TutorialData::Height},
        {"Keys", &TutorialData::Keys},
    };
    return table;
}

} // namespace Korvel::Merge
