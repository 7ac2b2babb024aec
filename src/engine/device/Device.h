#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Korvel::Engine {

enum class HapticPattern {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// The desktop, seen as the phone that the game was made for.
namespace Device {

/// What the host tells the engine about the device.
struct Settings {
    std::string Language = "en";
    /// Two capitals, or empty when the locale names no country.
    std::string Country = "US";
    int ApiLevel = 33;
    /// Without it the clipboard is a private one and addresses are only noted, as tests and scripts need.
    bool TouchesDesktop = false;
};
/// The language and country of the user's locale, and the API level of $VELMORA_API_LEVEL.
Settings DesktopSettings();
void Configure(Settings settings);

/// The backend lives in the process, so the device is online until someone says otherwise.
bool IsOnline();
void SetOnline(bool isOnline);

const std::string& Language();
const std::string& Country();
/// The English name of the language, such as "French"; "Unknown" unless the game speaks it.
std::string LanguageName();
/// The standard name of the local time zone.
std::string TimeZoneName();
/// How far the local clock was ahead of UTC at that instant, which daylight saving may change.
std::int64_t ZoneOffsetMilliseconds(std::int64_t utcMilliseconds);

/// The platform that the device stands for.
inline std::string Platform() {
    return "Android";
}
int ApiLevel();

/// Both stay the same for a data folder. The secure one is the key to the player's account.
std::string SecureIdentifier();
std::string UniqueIdentifier();

std::string Name();
std::string Model();
std::string OperatingSystem();
int MemoryMegabytes();

/// The part of the canvas that nothing of the device covers.
Rect SafeArea();

std::string Clipboard();
void SetClipboard(std::string_view text);

/// A desktop cannot vibrate, so this writes a line to the log.
void PlayHaptic(HapticPattern pattern);

/// Hands an http, https or mailto address to the desktop, and tells whether it took it. Any other is refused with a
/// warning.
bool OpenAddress(std::string_view address);
/// Off, the device stands for a desktop that has no program for web or mail addresses, and each of them fails.
void SetOpensAddresses(bool opens);
const std::vector<std::string>& OpenedAddresses();

} // namespace Device

} // namespace Korvel::Engine
