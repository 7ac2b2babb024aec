#pragma once

#include <cstdlib>

namespace Korvel {

/// How many rounds a test that could go on for ever makes: a few by default, and more when tools/soak asks.
inline int Effort(const char* variable, int rounds) {
    const char* asked = std::getenv(variable);
    return asked ? std::atoi(asked) : rounds;
}

} // namespace Korvel
