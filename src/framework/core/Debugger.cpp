/*
 * Filters and colours log lines before they reach the engine's log. The coloured kinds all end in
 * the plain Log, which alone checks the switch.
 */
#include "framework/core/Debugger.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Korvel::Debugger {

namespace {

// Stored as the negative, so that the initial false means that the log is on.
Static<bool> isDisabled;
Static<bool> isKept;

int ToByte(float channel) {
    // A channel of 0.2 gives 51, written as 33 in the markup; one above 1 is clamped and gives
    // 255.
    return RoundToInt(Clamp01(channel) * 255);
}

} // namespace

bool Enabled() {
    return *isKept || !*isDisabled;
}

void SetEnabled(bool enabled) {
    *isDisabled = !enabled;
}

void KeepEnabled() {
    *isKept = true;
}

void Log(std::string_view message) {
    if (Enabled())
        Engine::Log::Info(std::string(message));
}

void Log(std::string_view message, Color color) {
    std::string line(message);
    // Line breaks are dropped, not replaced by spaces: two lines "a" and "b" become "ab".
    std::erase_if(line, [](char letter) { return letter == '\n' || letter == '\r'; });
    Log(fmt::format("<color=#{:02X}{:02X}{:02X}><b>{}</b></color>", ToByte(color.R), ToByte(color.G), ToByte(color.B),
                    line));
}

void LogError(std::string_view message) {
    Log(message, Color::Hex(0xFF0000));
}

void LogWarning(std::string_view message) {
    Log(message, Color::Hex(0xFFEB04));
}

void LogSuccess(std::string_view message) {
    Log(message, Color::Hex(0x00FF00));
}

} // namespace Korvel::Debugger
