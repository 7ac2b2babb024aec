#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// A small generator whose sequence depends on its seed alone.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The game's random numbers.
namespace Random {

void Seed(std::uint64_t seed);

float Value();
int Range(int min, int max);
float Range(float min, float max);

template <class List>
void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
        std::swap(list[last], list[Range(0, last + 1)]);
}

/// A second stream for what is only seen, so that changing an effect does not change what a seeded game produces.
RandomSource& Cosmetic();

} // namespace Random

} // namespace Korvel::Engine
