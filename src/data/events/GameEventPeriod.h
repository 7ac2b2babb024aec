#pragma once

#include <string>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// An event is NotStart until it first begins. Wait is only ever the state of a period.
enum class GameEventState { Wait, Start, End, NotStart };

/// When an event runs, as date texts of the game clock.
struct GameEventPeriod : Record {
    GameEventState GetState() const;
    std::string GetCooldownToStartTime() const;
    std::string GetCooldownToEndTime() const;
    static std::string GetCooldownText(float seconds);
    const FieldTable& Fields() const override;

    std::string News;
    std::string Start;
    std::string End;
};

} // namespace Korvel::Merge
