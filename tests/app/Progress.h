#pragma once

#include <string>

#include <fmt/format.h>

#include "board/Board.h"
#include "board/items/Item.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/items/MatchIDFactory.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "driver/Target.h"

namespace Korvel::Drive {

/// The items on the live board, cell by cell.
inline std::string BoardText() {
    std::string text;
    for (const Ref<Merge::Item>& item : FindBoard()->GetItems())
        text += fmt::format("{}={} ", CoordFormat::Get(item->GetCoord()), Merge::MatchIDFactory::ToID(*item));
    return text;
}

/// What a player would be sorry to lose. Energy is not part of it, since it comes back by itself.
inline std::string Progress() {
    using namespace Merge;
    return fmt::format("{} money, {} experience, map {}, quests {}: {}", PlayerData::Currencies().Money.Value(),
                       PlayerData::Statistics().XP.Value(), PlayerData::Map().MapIndex(),
                       fmt::join(PlayerData::Map().GetIndexes(), " "), BoardText());
}

} // namespace Korvel::Drive
