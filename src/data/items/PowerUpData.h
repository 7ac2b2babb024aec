#pragma once

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

enum class PowerUpType { None, ExtendedUsage };

/// The saved state of the power-up on an item.
struct PowerUpData : Record {
    static const KindTable<PowerUpData>& Kinds();

    virtual PowerUpType Type() const = 0;
    const FieldTable& Fields() const override;
};

/// Lets a producer ignore its limit and its cooldowns for some products.
struct ExtendedUsagePowerUpData : PowerUpData {
    explicit ExtendedUsagePowerUpData(int count = 0) : Count(count) {}

    PowerUpType Type() const override { return PowerUpType::ExtendedUsage; }
    const FieldTable& Fields() const override;

    int Count;
};

} // namespace Korvel::Merge
