#include "backend/Faults.h"

#include <algorithm>

namespace Korvel::Backend {

std::optional<int> Faults::TakeFailure(const std::string& call) {
    for (const char* name : {call.c_str(), AnyCall}) {
        const auto found = _failures.find(name);
        if (found == _failures.end() || found->second.Count <= 0 || found->second.After-- > 0)
            continue;
        --found->second.Count;
        return found->second.Code;
    }
    return std::nullopt;
}

bool Faults::HasFailuresLeft() const {
    return std::ranges::any_of(_failures, [](const auto& entry) { return entry.second.Count > 0; });
}

double Faults::DelayOf(const std::string& call) const {
    for (const char* name : {call.c_str(), AnyCall}) {
        if (_delays.contains(name))
            return _delays.at(name);
    }
    return 0;
}

} // namespace Korvel::Backend
