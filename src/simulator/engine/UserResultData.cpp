/*
 * Keeps a simulated player's tally, one record per producer, and sums it up on request.
 * VirtualBoard raises the counters and fills the lists through Get, and the totals walk the
 * records afresh at every call. The waiting time is the exception: it is worked out once from the
 * number of products and then kept.
 */
#include "simulator/engine/UserResultData.h"

#include <algorithm>

namespace Korvel::Merge::Test {

float UserProducerData::GetCooldowns() const {
    if (!_cooldowns)
        _cooldowns = SumCooldowns();
    return *_cooldowns;
}

// Replays the taps against the cooldown steps, starting over after the last one. With a single
// step of Period 10, Duration 30 and Repeat 2, 25 taps wait after the 10th and the 20th; the 5
// left over are too few for a third wait, so the sum is 60.
float UserProducerData::SumCooldowns() const {
    float sum = 0;
    int taps = ProducedItem;
    for (std::size_t index = 0; !Cooldowns.empty(); index = (index + 1) % Cooldowns.size()) {
        const CooldownData& step = Cooldowns[index];
        // An incomplete step ends the count with what was summed so far. The positive period makes
        // `taps` shrink at each pass, without which the loop would not end.
        if (!step.Repeat || !step.Duration || step.Period.value_or(0) <= 0)
            break;
        // A step that is not to be repeated a positive number of times is never left.
        int repeat = *step.Repeat;
        do {
            if (taps < *step.Period)
                return sum;
            sum += *step.Duration;
            taps -= *step.Period;
        } while (--repeat != 0);
    }
    return sum;
}

void UserResultData::Add(const std::string& id, std::vector<CooldownData> cooldowns) {
    if (!Get(id))
        _items.emplace_back(id, std::move(cooldowns));
}

UserProducerData* UserResultData::Get(const std::string& id) {
    const auto found = std::ranges::find(_items, id, &UserProducerData::ID);
    return found == _items.end() ? nullptr : &*found;
}

int UserResultData::TotalConsumedEnergy() const {
    return Total(&UserProducerData::ConsumedEnergy);
}

int UserResultData::TotalProducedItem() const {
    return Total(&UserProducerData::ProducedItem);
}

float UserResultData::MaxCooldowns() const {
    float longest = 0;
    for (const UserProducerData& item : _items)
        longest = std::max(longest, item.GetCooldowns());
    return longest;
}

int UserResultData::Total(int UserProducerData::*figure) const {
    int total = 0;
    for (const UserProducerData& item : _items)
        total += item.*figure;
    return total;
}

int UserResultData::TotalLength(MatchIDs UserProducerData::*list) const {
    int total = 0;
    for (const UserProducerData& item : _items)
        total += static_cast<int>((item.*list).size());
    return total;
}

} // namespace Korvel::Merge::Test
