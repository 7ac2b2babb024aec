/*
 * Generates repeatable random numbers by stepping one 64-bit state, and keeps separate game and
 * cosmetic streams.
 */
#include "engine/core/Random.h"

#include "engine/core/Statics.h"

namespace Korvel::Engine {

std::uint64_t RandomSource::Next() {
    // SplitMix64.
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int max) {
    if (max <= min)
        return min;
    // Subtracting in 64 bits avoids int overflow on wide ranges. For -2 to 3 the span is 5, so
    // remainders 0 to 4 give -2 to 2.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

namespace Random {

namespace {

Static<RandomSource> game;
Static<RandomSource> cosmetic;

} // namespace

void Seed(std::uint64_t seed) {
    *game = RandomSource(seed);
    *cosmetic = RandomSource(~seed);
}

float Value() {
    return game->Value();
}

int Range(int min, int max) {
    return game->Range(min, max);
}

float Range(float min, float max) {
    return game->Range(min, max);
}

RandomSource& Cosmetic() {
    return *cosmetic;
}

} // namespace Random

} // namespace Korvel::Engine
