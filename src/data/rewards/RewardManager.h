#pragma once

#include <memory>
#include <vector>

namespace Korvel::Merge {

class Reward;

namespace RewardManager {

/// One new reward for each kind in the list, in the order of first appearance, with the amounts summed. Rewards are of
/// one kind when they agree in type, currency, chain and level.
std::vector<std::shared_ptr<Reward>> Concat(const std::vector<std::shared_ptr<Reward>>& rewards);

} // namespace RewardManager

} // namespace Korvel::Merge
