/*
 * Applies a signed change to a counter and then announces it.
 */
#include "data/counters/IntValueSubscriber.h"

#include <algorithm>
#include <cstdint>

namespace Korvel::Merge {

void IntValueSubscriber::Add(int value) {
    if (value > 0)
        Change(value);
}

void IntValueSubscriber::Subtract(int value) {
    if (value > 0)
        Change(-value);
}

void IntValueSubscriber::Change(int amount) {
    // Added in 64 bits and clamped, so the largest int plus 5 stays the largest int, though
    // listeners are still told 5. The value is set first, so they already read the new one.
    SetValue(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Value()} + amount, INT32_MIN, INT32_MAX)));
    OnPublished(amount);
    OnValueChanged(amount);
}

} // namespace Korvel::Merge
