#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Korvel::Engine {

/// The two ends between which each particle draws a number of its own.
struct Between {
    float Min = 0;
    float Max = Min;
};

/// One kind of particle in an effect, and how it is thrown. Distances are in the node's own space.
struct Emitter {
    Engine::Sprite Sprite;
    /// Each particle takes one of these; with none the sprite keeps its colours.
    std::vector<Color> Colors;
    /// So many when the effect begins, and then so many a second while it emits.
    int Burst = 0;
    float Rate = 0;
    /// They appear within a rectangle of this size about the pivot.
    Vector2 Area;
    Between Life{0.6f};
    /// The width of a particle.
    Between Size{40};
    Between Speed;
    /// In degrees, counter-clockwise from the right.
    Between Direction{0, 360};
    /// Degrees a second. A particle that spins also starts at any angle.
    Between Spin;
    float Gravity = 0;
    /// How quickly the air slows them: at 1 they keep about a third of their speed after a second.
    float Drag = 0;
    /// Over a particle's life.
    Curve Scale{{1, 1, 0}};
    Curve Alpha;
};

/// A particle effect: bursts and streams of sprites that fly about its node and move with it.
class Particles : public Graphic {
public:
    static constexpr float Endless = INFINITY;

    struct Wiring {
        std::vector<Emitter> Emitters;
        /// For how many seconds the emitters with a rate go on.
        float Duration = 0;
        /// Starts afresh whenever the node becomes active, as a pooled effect must.
        bool PlaysOnEnable = true;
    };

    /// Nothing more is emitted and the last particle has gone. An effect that is deactivated ends without it.
    Event<> Stopped;

    explicit Particles(Wiring wiring);

    /// Begins to emit, unless it is emitting or inactive. Particles that are still in the air fly on.
    void Play();
    /// Emits no more, and lets those in the air live out their lives.
    void Stop() { _emissionLeft = 0; }
    /// Removes those in the air.
    void Clear();
    bool IsPlaying() const { return _isPlaying; }
    int Count() const { return static_cast<int>(_particles.size()); }

    /// Moves the effect on, beyond what it does by itself in game time.
    void Advance(float seconds);

    void Draw(Painter& painter, const DrawState& state) override;

private:
    struct Particle {
        std::size_t Kind;
        Vector2 Position;
        Vector2 Velocity;
        Color Tint;
        float Size;
        float Rotation;
        float Spin;
        float Life;
        float Age = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void Emit(std::size_t kind);

    Wiring _wiring;
    std::vector<Particle> _particles;
    /// Per emitter, the fraction of a particle that its rate has built up.
    std::vector<float> _owed;
    float _emissionLeft = 0;
    bool _isPlaying = false;
};

} // namespace Korvel::Engine
