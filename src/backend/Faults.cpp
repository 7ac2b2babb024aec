#include "backend/Faults.h"

#include <algorithm>
#include <cctype>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParser.h"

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

bool Faults::Replace(Json& value, std::span<const std::string> path, const Json& replacement) {
    if (path.empty()) {
        value = replacement;
        return true;
    }
    const std::string& step = path.front();
    if (step == "#") {
        if (!value.is_string())
            return false;
        Json inner = JsonParser::ParseOrDiscard(value.get<std::string>());
        if (inner.is_discarded() || !Replace(inner, path.subspan(1), replacement))
            return false;
        value = inner.dump();
        return true;
    }
    if (value.is_object() && value.contains(step))
        return Replace(value[step], path.subspan(1), replacement);
    if (value.is_array() && !step.empty() && std::ranges::all_of(step, ::isdigit) && std::stoul(step) < value.size())
        return Replace(value[std::stoul(step)], path.subspan(1), replacement);
    return false;
}

void Faults::Answering(const std::string& function, Json& answer) {
    _answers[function] = std::make_shared<const Json>(answer);
    if (const auto garbling = _garblings.find(function); garbling != _garblings.end())
        Replace(answer, garbling->second.Path, JsonParser::Parse(garbling->second.Value));
}

std::map<std::string, std::string> Faults::Answers() const {
    std::map<std::string, std::string> answers;
    for (const auto& [function, answer] : _answers)
        answers.emplace(function, answer->dump());
    return answers;
}

} // namespace Korvel::Backend
