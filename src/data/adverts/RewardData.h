/*
 * Describes what a rewarded video is shown for, with one derived type for each case. The type
 * itself carries meaning even where it adds no field, so a holder of the base pointer can tell the
 * cases apart with a dynamic cast.
 */
#pragma once

#include <memory>
#include <string>

#include "data/items/Product.h"

namespace Korvel::Merge {

class Reward;

/// Says where in the game a rewarded video is shown. The Data of a RewardRequest holds a `std::shared_ptr<RewardData>`.
struct RewardData {
    explicit RewardData(std::string placement) : Placement(std::move(placement)) {}
    virtual ~RewardData() = default;

    // Being const, it also rules out assigning one RewardData to another.
    const std::string Placement;
};

struct EnergyAdvertRewardData : RewardData {
    EnergyAdvertRewardData(std::string placement, int amount) : RewardData(std::move(placement)), Amount(amount) {}

    int Amount;
};

struct FlashSalesAdvertRewardData : RewardData {
    using RewardData::RewardData;
};

struct DailySpecialsAdvertRewardData : RewardData {
    DailySpecialsAdvertRewardData(std::string placement, std::shared_ptr<Merge::Reward> reward)
        : RewardData(std::move(placement)), Reward(std::move(reward)) {}

    // A shared_ptr needs no more than the forward declaration of Reward above.
    std::shared_ptr<Merge::Reward> Reward;
};

/// For skipping a cooldown, and also for keeping a duplicate.
struct CooldownObstacleAdvertRewardData : RewardData {
    CooldownObstacleAdvertRewardData(std::string placement, Merge::Product product)
        : RewardData(std::move(placement)), Product(std::move(product)) {}

    // Held by value, so it does not depend on the lifetime of the caller's product. The type is
    // qualified because the member has the same name.
    Merge::Product Product;
};

struct LockedObstacleAdvertRewardData : RewardData {
    LockedObstacleAdvertRewardData(std::string placement, Merge::Product product)
        : RewardData(std::move(placement)), Product(std::move(product)) {}

    Merge::Product Product;
};

struct DiamondAdvertRewardData : RewardData {
    using RewardData::RewardData;
};

struct DuplicatesObstacleAdvertRewardData : RewardData {
    using RewardData::RewardData;
};

} // namespace Korvel::Merge
