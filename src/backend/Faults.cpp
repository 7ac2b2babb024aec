/*
 * Keeps the faults ordered for calls and gives them out as the backend asks, along with the last
 * answer of each function. Orders are looked up by the name of the call and then by AnyCall.
 * Delays, slownesses and garblings stay in force until replaced or cleared, while failures are
 * counted down as they are taken. One mutex covers all the maps, as orders and calls may come from
 * different threads.
 */
#include "backend/Faults.h"

#include <algorithm>
#include <cctype>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParser.h"

namespace Korvel::Backend {

namespace {

/// The order for the call, or else for any call.
template <class Order>
const Order* OrderFor(const std::map<std::string, Order>& orders, const std::string& call) {
    // An order under the call's own name wins even if it is 0, so a delay of 0 exempts one call
    // from a delay for any call. The pointer leads into the map, so the caller must hold the lock
    // while it reads it.
    for (const char* name : {call.c_str(), Faults::AnyCall}) {
        if (const auto found = orders.find(name); found != orders.end())
            return &found->second;
    }
    return nullptr;
}

} // namespace

Faults& Faults::operator=(Faults&& other) {
    // Locks both mutexes together, so two assignments in opposite directions cannot block each
    // other.
    const std::scoped_lock lock(_mutex, other._mutex);
    _failures = std::move(other._failures);
    _delays = std::move(other._delays);
    _slownesses = std::move(other._slownesses);
    _garblings = std::move(other._garblings);
    _answers = std::move(other._answers);
    return *this;
}

void Faults::Fail(const std::string& call, Failure failure) {
    const std::lock_guard lock(_mutex);
    _failures[call] = failure;
}

void Faults::Delay(const std::string& call, double seconds) {
    const std::lock_guard lock(_mutex);
    _delays[call] = seconds;
}

void Faults::Slow(const std::string& call, double seconds) {
    const std::lock_guard lock(_mutex);
    _slownesses[call] = seconds;
}

void Faults::Garble(const std::string& function, Garbling garbling) {
    const std::lock_guard lock(_mutex);
    _garblings[function] = std::move(garbling);
}

std::optional<int> Faults::TakeFailure(const std::string& call) {
    const std::lock_guard lock(_mutex);
    for (const char* name : {call.c_str(), AnyCall}) {
        const auto found = _failures.find(name);
        // With After 2 and Count 1, two calls bring After to 0 and pass, the third fails and
        // brings Count to 0, and the fourth passes. A call that its own order lets through is
        // still counted against the order for any call.
        if (found == _failures.end() || found->second.Count <= 0 || found->second.After-- > 0)
            continue;
        --found->second.Count;
        return found->second.Code;
    }
    return std::nullopt;
}

bool Faults::HasFailuresLeft() const {
    const std::lock_guard lock(_mutex);
    return std::ranges::any_of(_failures, [](const auto& entry) { return entry.second.Count > 0; });
}

double Faults::DelayOf(const std::string& call) const {
    const std::lock_guard lock(_mutex);
    const double* delay = OrderFor(_delays, call);
    return delay ? *delay : 0;
}

double Faults::SlownessOf(const std::string& call) const {
    const std::lock_guard lock(_mutex);
    const double* slowness = OrderFor(_slownesses, call);
    return slowness ? *slowness : 0;
}

// With the path A, 1, #, B and the replacement 2, the second element of the array A is parsed as
// JSON, its B becomes 2, and the element is written back as text. The text is changed only once
// the inner replacement has succeeded.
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
    // Tested first because the index operator would add a missing key to the object.
    if (value.is_object() && value.contains(step))
        return Replace(value[step], path.subspan(1), replacement);
    if (value.is_array() && !step.empty() && std::ranges::all_of(step, ::isdigit) && std::stoul(step) < value.size())
        return Replace(value[std::stoul(step)], path.subspan(1), replacement);
    return false;
}

std::shared_ptr<const Json> Faults::Answering(const std::string& function, std::shared_ptr<const Json> answer) {
    std::optional<Garbling> garbling;
    {
        const std::lock_guard lock(_mutex);
        _answers[function] = answer;
        if (const auto found = _garblings.find(function); found != _garblings.end())
            garbling = found->second;
    }
    if (!garbling)
        return answer;
    // The garbling is done on a copy, since _answers shares the original. A path that leads
    // nowhere gives a copy equal to it.
    Json garbled = *answer;
    Replace(garbled, garbling->Path, JsonParser::Parse(garbling->Value));
    return std::make_shared<const Json>(std::move(garbled));
}

std::map<std::string, std::string> Faults::Answers() const {
    std::map<std::string, std::shared_ptr<const Json>> kept;
    {
        // Only the pointers are copied under the lock. The answers are const, so they can be
        // written out after it without holding up a call.
        const std::lock_guard lock(_mutex);
        kept = _answers;
    }
    std::map<std::string, std::string> answers;
    for (const auto& [function, answer] : kept)
        answers.emplace(function, answer->dump());
    return answers;
}

} // namespace Korvel::Backend
