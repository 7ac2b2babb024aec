#pragma once

#include <iterator>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

/// Shuffles after which no element is where it was. Random::Shuffle is the unbiased one.
namespace Korvel::ListExtensions {

template <class List>
void ShuffleWithRandom(RandomSource& random, List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[random.Range(0, last)]);
}

template <class List>
void Shuffle(List& list, RandomSource& random) {
    ShuffleWithRandom(random, list);
}

/// The seed -1 stands for the time.
template <class List>
void Shuffle(List& list, int seed = -1) {
    RandomSource random(static_cast<std::uint64_t>(seed == -1 ? Time::UtcMilliseconds() : seed));
    ShuffleWithRandom(random, list);
}

} // namespace Korvel::ListExtensions
