#pragma once

#include "simulator/engine/UserResultData.h"

#include <map>

namespace Korvel::Merge::Test {

/// The simulator's reports, as rich text.
namespace Reports {

struct AverageLines {
    bool Rewards = true;
    bool Duplicates = true;
    bool UserTime = true;
};

std::string GetItems(const MatchIDs& items);
std::string ToString(const UserResultData& user);
/// Over no players, every figure is 0.
std::string Averages(const Users& users, AverageLines lines);

/// For each item, the percentage of the players whose storage for that producer ends up holding it.
std::map<std::string, float> GetProductPercent(const Users& users, const std::string& producerID);
std::string Percents(const Users& users, const std::string& producerID);

} // namespace Reports

} // namespace Korvel::Merge::Test
