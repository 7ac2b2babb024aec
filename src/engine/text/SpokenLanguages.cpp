/*
 * Finds a table entry by its code, folding only the argument to lower case, so the codes in the
 * table must themselves be written in lower case.
 */
#include "engine/text/SpokenLanguages.h"

#include <algorithm>

namespace Korvel::Engine {

const SpokenLanguage* FindSpokenLanguage(std::string_view code) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; };
    const auto matches = [&](const SpokenLanguage& language) {
        return std::ranges::equal(language.Code, code, {}, {}, lower);
    };
    const auto found = std::ranges::find_if(SpokenLanguages, matches);
    return found == SpokenLanguages.end() ? nullptr : &*found;
}

} // namespace Korvel::Engine
