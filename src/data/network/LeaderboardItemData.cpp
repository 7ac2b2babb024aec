/*
 * Names the members of a leaderboard row. PlayFabNetwork reads the rows one at a time, so a row
 * that does not fit is dropped whole and the others stay.
 */
#include "data/network/LeaderboardItemData.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& LeaderboardItemData::Fields() const {
    static const FieldTable table{{"ID", &LeaderboardItemData::ID},
                                  {"Position", &LeaderboardItemData::Position},
                                  {"Avatar", &LeaderboardItemData::Avatar},
                                  {"DisplayName", &LeaderboardItemData::DisplayName},
                                  {"Score", &LeaderboardItemData::Score}};
    return table;
}

} // namespace Korvel::Merge
