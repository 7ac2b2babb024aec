#pragma once

#include <string_view>

#include "engine/core/Math.h"

/// The game's log, which can be switched off. Every line is written as information; only markup tells the kinds apart.
namespace Korvel::Debugger {

/// On at launch.
bool Enabled();
void SetEnabled(bool enabled);
/// For developers' tools: the log stays on, whatever SetEnabled is told, until the game quits.
void KeepEnabled();

void Log(std::string_view message);
/// Bold, coloured and on one line.
void Log(std::string_view message, Color color);
void LogError(std::string_view message);
void LogWarning(std::string_view message);
void LogSuccess(std::string_view message);

} // namespace Korvel::Debugger
