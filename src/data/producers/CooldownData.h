#pragma once

#include <optional>

#include "data/rules/ConsumerType.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// One step of a producer's cycle: Repeat windows of Duration seconds, each allowing Period products.
struct CooldownData : Record {
    const FieldTable& Fields() const override;

    std::optional<float> Duration;
    std::optional<int> Period;
    std::optional<int> Repeat;
    /// The kind of price for skipping the rest of a window.
    Merge::ConsumerType ConsumerType = Merge::ConsumerType::Free;
};

} // namespace Korvel::Merge
