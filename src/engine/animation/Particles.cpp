#include "engine/animation/Particles.h"

#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Korvel::Engine {

namespace {

float Pick(Between range) {
    return Random::Cosmetic().Range(range.Min, range.Max);
}

/// All particles of a kind are drawn at this one size and scaled from there, so that they share a texture.
Vector2 FullSize(const Emitter& emitter) {
    const Vector2 natural = emitter.Sprite.Size();
    return natural * (emitter.Size.Max / natural.X);
}

} // namespace

// Warmed rather than preloaded: the game scene makes some sixty effects, and preloading their sprites took the frame in
// which its components start 3 to 4 ms, where none of them plays yet.
Particles::Particles(Wiring wiring) : _wiring(std::move(wiring)), _owed(_wiring.Emitters.size()) {
    for (const Emitter& emitter : _wiring.Emitters)
        emitter.Sprite.Warm(FullSize(emitter));
}

void Particles::Play() {
    if (_emissionLeft > 0 || !IsActiveAndEnabled())
        return;
    // Drawn in this very frame: a sprite that the warming has yet to reach is rasterised before the frame's allowance,
    // as a burst would otherwise miss its first frames.
    for (const Emitter& emitter : _wiring.Emitters)
        emitter.Sprite.Preload(FullSize(emitter));
    _isPlaying = true;
    _emissionLeft = _wiring.Duration;
    for (std::size_t kind = 0; kind < _wiring.Emitters.size(); ++kind) {
        for (int count = 0; count < _wiring.Emitters[kind].Burst; ++count)
            Emit(kind);
    }
    RequestRedraw();
}

void Particles::Clear() {
    _particles.clear();
    RequestRedraw();
}

void Particles::Advance(float seconds) {
    if (!_isPlaying || seconds <= 0)
        return;
    if (!_particles.empty())
        RequestRedraw();

    for (Particle& particle : _particles) {
        const Emitter& emitter = _wiring.Emitters[particle.Kind];
        particle.Velocity.Y -= emitter.Gravity * seconds;
        particle.Velocity = particle.Velocity * std::exp(-emitter.Drag * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        particle.Age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });

    const float emitting = std::min(seconds, _emissionLeft);
    _emissionLeft -= emitting;
    for (std::size_t kind = 0; kind < _owed.size(); ++kind) {
        // However long the frame, no more are due than could be in the air together.
        const Emitter& emitter = _wiring.Emitters[kind];
        for (_owed[kind] += emitter.Rate * std::min(emitting, emitter.Life.Max); _owed[kind] >= 1; --_owed[kind])
            Emit(kind);
    }

    if (_emissionLeft <= 0 && _particles.empty()) {
        _isPlaying = false;
        Stopped.Raise();
    }
}

void Particles::Draw(Painter& painter, const DrawState& state) {
    for (std::size_t kind = 0; kind < _wiring.Emitters.size(); ++kind) {
        const Emitter& emitter = _wiring.Emitters[kind];
        const Rect rect = Rect::Around({}, FullSize(emitter));
        const Texture* texture = nullptr;
        for (const Particle& particle : _particles) {
            if (particle.Kind != kind)
                continue;
            if (!texture)
                texture = &painter.TextureOf(state, emitter.Sprite, rect.Size());
            const float age = particle.Age / particle.Life;
            const float scale = emitter.Scale.At(age, 1) * particle.Size / emitter.Size.Max;
            DrawState own = state;
            own.ToCanvas = state.ToCanvas * Affine::From(particle.Position, particle.Rotation, {scale, scale});
            own.Alpha *= emitter.Alpha.At(age, 1) * Tint().A;
            painter.DrawQuad(own, texture, rect, Painter::WholeTexture, particle.Tint);
        }
    }
}

void Particles::OnEnabled() {
    if (_wiring.PlaysOnEnable)
        Play();
}

void Particles::OnDisabled() {
    _isPlaying = false;
    Stop();
    Clear();
}

void Particles::OnUpdate() {
    // Sparkles that never stop are decoration.
    std::optional<Frame::AmbientMotion> ambient;
    if (_wiring.Duration == Endless)
        ambient.emplace();
    Advance(Time::Delta());
}

void Particles::Emit(std::size_t kind) {
    const Emitter& emitter = _wiring.Emitters[kind];
    const int colorCount = static_cast<int>(emitter.Colors.size());
    const bool spins = emitter.Spin.Min != 0 || emitter.Spin.Max != 0;
    const Vector2 direction = Affine::From({}, Pick(emitter.Direction), {1, 1}).AxisX;
    _particles.push_back({
        .Kind = kind,
        .Position = emitter.Area * Vector2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
        .Velocity = direction * Pick(emitter.Speed),
        .Tint = colorCount > 0 ? emitter.Colors[Random::Cosmetic().Range(0, colorCount)] : Color{},
        .Size = Pick(emitter.Size),
        .Rotation = spins ? Pick({0, 360}) : 0,
        .Spin = Pick(emitter.Spin),
        .Life = Pick(emitter.Life),
    });
}

} // namespace Korvel::Engine
