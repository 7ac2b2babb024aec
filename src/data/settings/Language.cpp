/*
 * Answers which languages the game speaks from the shared SpokenLanguages list, and checks at
 * compile time that the Language enum agrees with it.
 */
#include "data/settings/Language.h"

#include "engine/device/Device.h"
#include "engine/text/SpokenLanguages.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge::Localization {

static_assert(
    [] {
        for (std::size_t index = 0; index < SpokenLanguages.size(); ++index) {
            if (EnumNames::All<Language>[index - EnumNames::Lowest] != SpokenLanguages[index].Code)
                return false;
        }
        // The slot after the last language must have no name, which catches an enum longer than
        // the list: with eight languages, the value 8 must be unnamed.
        return EnumNames::All<Language>[SpokenLanguages.size() - EnumNames::Lowest].empty();
    }(),
    "The languages are numbered in the order of the game's list of them");

bool HasLanguage(std::string_view code) {
    return FindSpokenLanguage(code) != nullptr;
}

std::string GetActiveLanguageCode() {
    return HasLanguage(Device::Language()) ? Device::Language() : "en";
}

} // namespace Korvel::Merge::Localization
