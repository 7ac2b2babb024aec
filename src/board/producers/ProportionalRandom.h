#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Namespace.h"
#include "engine/core/Random.h"

namespace Korvel::Merge {

/// Picks among things by their odds, which are percentages.
template <class T>
class ProportionalRandom {
public:
    struct Entry {
        T Item;
        float Odds;
    };

    explicit ProportionalRandom(std::vector<Entry> items) : _items(std::move(items)) {}

    /// Nothing only if there are no entries.
    std::optional<T> Get() { return Get(_random.Value() * 100); }

    /// The entry that a draw between 0 and 100 falls on. A boundary belongs to the entry that ends there.
    std::optional<T> Get(float draw) {
        const Entry* reached = nullptr;
        float sum = 0;
        for (const Entry& entry : _items) {
            if (!(entry.Odds > 0))
                continue;
            reached = &entry;
            sum += entry.Odds;
            if (draw <= sum)
                break;
        }
        // Rounding can leave the sum short of the draw. The player has paid by now, so there has to be a result.
        if (reached)
            return reached->Item;
        if (_items.empty())
            return std::nullopt;
        return _items[_random.Range(0, static_cast<int>(_items.size()))].Item;
    }

private:
    std::vector<Entry> _items;
    RandomSource _random{static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max()))};
};

} // namespace Korvel::Merge
