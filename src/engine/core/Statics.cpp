#include "engine/core/Statics.h"

#include <vector>

namespace Korvel::Engine::Statics {

namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetAll() {
    // A destructor may touch state that was already reset and so bring it back; the second round clears that.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t index = 0; index < Resets().size(); ++index)
            Resets()[index]();
    }
}

} // namespace Korvel::Engine::Statics
