/*
 * Describes particle effects as plain values: three private builders make one emitter each, and
 * the public functions combine or adjust these into a Particles::Wiring. Nothing is shared between
 * calls, so a caller may change the wiring it gets, as Shakeable does with Merge. The bursts state
 * no Duration, while Twinkle gives a Rate in place of a Burst and runs endlessly.
 */
#include "scenes/widgets/Effects.h"

namespace Korvel::Merge::Effects {

namespace {

// Takes its value from Color's default construction, so it follows any change made there.
constexpr Color White;
constexpr Color Gold = Color::Hex(0xffd23f);
constexpr Color Cream = Color::Hex(0xfff3c4);
constexpr Color Water = Color::Hex(0x9fdcff);

// A single particle. Its alpha reaches 0 as its scale reaches 1, so the ring fades out instead of
// vanishing at full strength.
Emitter Ring(Color color) {
    return {.Sprite = "effects/ring",
            .Colors = {color},
            .Burst = 1,
            .Life = {0.35f},
            .Size = {240},
            .Scale = {{0.3f, 0.85f, 1}},
            .Alpha = {{1, 0.8f, 0}}};
}

/// Small bits that are flung outwards and come to rest.
Emitter Spray(Sprite sprite, std::vector<Color> colors, int count, Vector2 area = {}) {
    return {.Sprite = std::move(sprite),
            .Colors = std::move(colors),
            .Burst = count,
            .Area = area,
            .Life = {0.45f, 0.75f},
            .Size = {26, 54},
            .Speed = {350, 800},
            .Spin = {-240, 240},
            .Gravity = 300,
            .Drag = 5};
}

// Area, particle size and speed all derive from `size`, so a puff keeps its look at any scale:
// with 100 the area is 50 by 50, the particles measure 60 to 100 and the speed is 150 to 350.
// Gravity has the opposite sign to Spray's.
Emitter Dust(int count, float size) {
    return {.Sprite = "effects/puff",
            .Colors = {White, Color::Hex(0xf3e6d2)},
            .Burst = count,
            .Area = {size / 2, size / 2},
            .Life = {0.45f, 0.7f},
            .Size = {size * 0.6f, size},
            .Speed = {size * 1.5f, size * 3.5f},
            .Spin = {-60, 60},
            .Gravity = -150,
            .Drag = 4,
            .Scale = {{0.5f, 1, 0.9f, 0.4f}},
            .Alpha = {{1, 1, 0.8f, 0}}};
}

} // namespace

Particles::Wiring Merge() {
    return {{Ring(Cream), Spray("effects/star", {Gold, Color::Hex(0xff9f2e)}, 9),
             Spray("effects/sparkle", {White, Cream}, 8)}};
}

Particles::Wiring BoardPoof() {
    return {{Dust(10, 100)}};
}

Particles::Wiring BubbleExplode() {
    return {{Ring(Water), Spray("effects/drop", {Water, White}, 14, {60, 60})}};
}

Particles::Wiring IceBreak() {
    // Starts from Spray's values and overrides three of them: far stronger gravity (2600 against
    // 300) and weaker drag (1.5 against 5) make the shards drop instead of coming to rest.
    Emitter shards = Spray("effects/shard", {White, Water}, 12, {90, 90});
    shards.Direction = {10, 170};
    shards.Gravity = 2600;
    shards.Drag = 1.5f;
    return {{Dust(4, 80), shards}};
}

Particles::Wiring Renovation() {
    return {{Dust(14, 200), Spray("effects/star", {Gold, Cream}, 20, {320, 320})}};
}

Particles::Wiring Confetti() {
    return {{{.Sprite = "effects/confetti",
              .Colors = {Gold, Color::Hex(0xf05a4a), Color::Hex(0x3fa9e8), Color::Hex(0x4caf3a), Color::Hex(0xff8fc0)},
              .Burst = 110,
              .Area = {300, 60},
              .Life = {1.8f, 2.8f},
              .Size = {24, 40},
              .Speed = {500, 2400},
              .Direction = {35, 145},
              .Spin = {-500, 500},
              .Gravity = 1300,
              .Drag = 2.2f,
              .Scale = {},
              .Alpha = {{1, 1, 1, 1, 0}}}}};
}

// The rate grows with the sum of the sides, not with their product: 400 by 200 gives 15, and
// doubling both sides gives 30.
Particles::Wiring Twinkle(Vector2 area) {
    return {.Emitters = {{.Sprite = "effects/sparkle",
                          .Colors = {White, Cream, Gold},
                          .Rate = (area.X + area.Y) / 40,
                          .Area = area,
                          .Life = {0.6f, 1},
                          .Size = {28, 56},
                          .Speed = {10, 40},
                          .Direction = {70, 110},
                          .Scale = {{0, 1, 0}}}},
            .Duration = Particles::Endless};
}

} // namespace Korvel::Merge::Effects
