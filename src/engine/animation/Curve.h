#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Korvel::Engine {

/// A number that changes over some stretch of time: values spread evenly over it, eased between neighbours.
struct Curve {
    std::vector<float> Values;

    /// The value at a fraction of the time, or `otherwise` if the curve is empty.
    float At(float time, float otherwise) const {
        if (Values.empty())
            return otherwise;
        const std::size_t last = Values.size() - 1;
        const float place = Clamp01(time) * last;
        const auto before = static_cast<std::size_t>(place);
        const float between = place - before;
        return Lerp(Values[before], Values[std::min(before + 1, last)], between * between * (3 - 2 * between));
    }
};

} // namespace Korvel::Engine
