#pragma once

#include <array>
#include <string_view>

namespace Korvel::Engine {

/// A language in which the game has its texts.
struct SpokenLanguage {
    /// Two letters, as a locale and the player's settings write it.
    std::string_view Code;
    std::string_view EnglishName;
    /// What its own speakers call it, which is how the game offers it to them.
    std::string_view OwnName;
};

/// Every language of the game, in the order in which the localization numbers them; the settings store their codes.
inline constexpr std::array<SpokenLanguage, 8> SpokenLanguages{{
    {"en", "English", "English"},
    {"fr", "French", "Français"},
    {"de", "German", "Deutsch"},
    {"ja", "Japanese", "日本語"},
    {"ko", "Korean", "한국어"},
    {"pt", "Portuguese", "Português"},
    {"es", "Spanish", "Español"},
    {"tr", "Turkish", "Türkçe"},
}};

/// The language with this code in any letter case, or null when the game does not speak it.
const SpokenLanguage* FindSpokenLanguage(std::string_view code);

} // namespace Korvel::Engine
