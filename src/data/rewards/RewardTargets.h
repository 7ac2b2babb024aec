#pragma once

#include "data/rewards/ICollector.h"
#include "data/rewards/RewardType.h"

namespace Korvel::Merge {

/// Where on the screen rewards go. The scene names the places; while one is missing, rewards and prices do without it.
namespace RewardTargets {

/// The top bar's counters for Money, Energy, Diamonds and XP, and the inventory button for Tool.
void SetCollector(RewardType type, Ref<ICollector> collector);
Ref<ICollector> GetCollector(RewardType type);

/// The home screen's play button, to which items fly unless they are sent elsewhere.
void SetItemTarget(Ref<Node> target);
Ref<Node> GetItemTarget();

} // namespace RewardTargets

} // namespace Korvel::Merge
