#pragma once

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far a move has come at a fraction of its time: exactly 0 at 0 and 1 at 1, and possibly beyond them in between.
float Evaluate(Ease ease, float time);

} // namespace Korvel::Engine
