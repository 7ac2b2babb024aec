#pragma once

#include <string>
#include <string_view>

/// The languages of the localization facade. They sit below it because the backend client sends the language too.
namespace Korvel::Merge::Localization {

/// The names are the codes that the settings store, and the values number the game's languages in their order.
enum class Language { en, fr, de, ja, ko, pt, es, tr };

/// In any letter case.
bool HasLanguage(std::string_view code);
/// The device's language if the game speaks it, and otherwise "en".
std::string GetActiveLanguageCode();

} // namespace Korvel::Merge::Localization
