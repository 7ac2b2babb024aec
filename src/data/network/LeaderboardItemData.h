#pragma once

#include <string>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// One row of a leaderboard.
struct LeaderboardItemData : Record {
    std::string ID;
    /// From 1.
    int Position = 0;
    std::string Avatar;
    std::string DisplayName;
    int Score = 0;

    const FieldTable& Fields() const override;
};

} // namespace Korvel::Merge
