/*
 * Matches the device's language against a fixed list, by exact spelling, and falls back to "en".
 */
#include "data/settings/ActiveLanguage.h"

#include "engine/device/Device.h"

namespace Korvel::Merge {

std::string ActiveLanguageCode() {
    constexpr std::string_view Spoken[]{"en", "fr", "de", "ja", "ko", "pt", "es", "tr"};
    return std::ranges::count(Spoken, Device::Language()) ? Device::Language() : "en";
}

} // namespace Korvel::Merge
