/*
 * Lists the ways to pay; their names serve as rule keys.
 */
#pragma once

namespace Korvel::Merge {

enum class ConsumerType { Free, Energy, Money, Diamonds, RewardedVideos, Tool };

} // namespace Korvel::Merge
