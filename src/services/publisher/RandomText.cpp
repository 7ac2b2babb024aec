#include "services/publisher/RandomText.h"

#include <random>

#include <fmt/format.h>

namespace Korvel::Merge::RandomText {

std::string NewIdentifier() {
    std::string text = NewPassword();
    // The digits that mark an identifier as a random one.
    text[12] = '4';
    text[16] = "89ab"[text[16] % 4];
    for (const std::size_t dash : {8, 13, 18, 23})
        text.insert(dash, 1, '-');
    return text;
}

std::string NewPassword() {
    std::random_device source("/dev/urandom");
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

} // namespace Korvel::Merge::RandomText
