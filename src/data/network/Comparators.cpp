/*
 * Evaluates a comparison whose operator is given as text, on plain integers or on the
 * application's version.
 */
#include "data/network/Comparators.h"

#include "data/config/VersionNumber.h"
#include "engine/scene/Application.h"

namespace Korvel::Merge::Comparators {

bool Get(std::string_view comparator, int a, int b) {
    // All six results are computed first, then looked up by exact text: for ">=" with 3 and 3, the
    // fourth row matches and gives true.
    const std::pair<std::string_view, bool> results[]{{"<", a < b},   {"<=", a <= b}, {">", a > b},
                                                      {">=", a >= b}, {"==", a == b}, {"!=", a != b}};
    for (const auto& [text, holds] : results) {
        if (text == comparator)
            return holds;
    }
    return false;
}

bool IsApplicationVersion(std::string_view comparator, std::string_view version) {
    const auto own = VersionNumber(Application::Version());
    const auto other = VersionNumber(version);
    // The checks come before the dereferences. Without a number on either side even "!=" gives
    // false.
    return own && other && Get(comparator, *own, *other);
}

} // namespace Korvel::Merge::Comparators
