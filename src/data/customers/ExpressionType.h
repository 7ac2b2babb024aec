#pragma once

namespace Korvel::Merge {

/// The faces that a character can make.
enum class ExpressionType {
    Idle,
    Happy,
    Shy,
    Thinking,
    Shocked,
    Sad,
    SadThoughtful,
    Confused,
    Unfortunately,
    CuteAngrySad,
    Angry,
    Exhausted,
    Phone,
    Sleepy,
    Question,
};

} // namespace Korvel::Merge
