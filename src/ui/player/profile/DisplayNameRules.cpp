/*
 * Checks a proposed name by its characters and against a word list, and keeps the number of name
 * changes in the player's profile. That one stored value also answers whether a name was ever
 * chosen, by its mere presence.
 */
#include "ui/player/profile/DisplayNameRules.h"

#include <algorithm>
#include <sstream>

#include "data/catalogues/ShortKeys.h"
#include "data/player/PlayerCommon.h"
#include "data/player/PlayerData.h"
#include "engine/core/Assets.h"
#include "engine/text/Utf8.h"
#include "framework/json/JsonValue.h"

namespace Korvel::Merge {

namespace {

std::string CountKey() {
    return ShortKeysManager::ToShort("Count");
}

/// The small letters that a name reads as.
std::string Fold(std::string_view name) {
    // The two strings run in parallel, so a character added to one needs its letter at the same
    // index in the other. "B4DGE" folds to "badge".
    constexpr std::u32string_view LookAlikes = U"ğüşöçİĞÜŞÖÇ013457";
    constexpr std::string_view Letters = "gusocigusocoieast";
    std::string folded;
    for (const char32_t character : Utf8::Decode(name)) {
        if (const std::size_t index = LookAlikes.find(character); index != LookAlikes.npos)
            folded += Letters[index];
        else
            folded += Utf8::Encode(character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character);
    }
    return folded;
}

} // namespace

bool DisplayNameRules::IsAllowed(char32_t character) {
    // Below 0x80 only letters and digits pass, which rules out spaces and punctuation; above it,
    // only the letters listed here.
    if (character < 0x80)
        return Utf8::IsLetter(character) || Utf8::IsDigit(character);
    return std::u32string_view(U"ğüşöçİĞÜŞÖÇ").find(character) != std::u32string_view::npos;
}

bool DisplayNameRules::HasBadWord(std::string_view name) {
    const std::string folded = Fold(name);
    std::istringstream words(Assets::ReadText("catalogues/BadWords.txt"));
    // Words that are also parts of harmless names are listed with a "=", and must be the whole name.
    for (std::string word; words >> word;) {
        // The listed words are not folded, so they match only if written in small plain letters.
        // An entry "=rat" refuses "R4t" but not "Pirate"; "rat" refuses both.
        if (word.starts_with('=') ? folded == word.substr(1) : folded.find(word) != folded.npos)
            return true;
    }
    return false;
}

int DisplayNameRules::ChangeCount() {
    return PlayerData::Common().Profile().GetInt(CountKey()).value_or(0);
}

void DisplayNameRules::CountChange() {
    // The first call writes 1 and creates the key, from which point IsProfileSaved is true.
    PlayerData::Common().SetProfileValue(CountKey(), ChangeCount() + 1);
}

bool DisplayNameRules::IsProfileSaved() {
    return PlayerData::Common().Profile().ContainsKey(CountKey());
}

} // namespace Korvel::Merge
