#pragma once

#include "framework/core/BaseComponent.h"
#include "widgets/tweeners/ITweener.h"

namespace Korvel::Tweener {

/// How a tweener moves.
struct TweenSettings {
    float Duration = 1;
    float Delay = 0;
    Engine::Ease Ease = Engine::Ease::Linear;
    /// Tween::Endless for ever.
    int Loop = 1;
    Engine::LoopType LoopType = Engine::LoopType::Incremental;
    bool PlayOnAwake = false;
    bool IgnoreTimerScale = false;
    /// For positions and rotations: in the parent's space, and not on the canvas.
    bool IsLocal = false;
};

/// Animates one property of its own node between two values. It pauses while the node is inactive.
class TweenerComponent : public BaseComponent, public ITweener {
public:
    /// The tween is over, at its end or before.
    Event<> Killed;

    bool IsPlaying() const override { return _tweener.IsPlaying(); }
    float Delay() const override { return _settings.Delay; }
    void SetDelay(float seconds) override { _settings.Delay = seconds; }
    float Duration() const override { return _settings.Duration; }
    void SetDuration(float seconds) override { _settings.Duration = seconds; }
    Engine::Ease Ease() const override { return _settings.Ease; }
    void SetEase(Engine::Ease ease) override { _settings.Ease = ease; }
    int Loop() const override { return _settings.Loop; }
    void SetLoop(int count) override { _settings.Loop = count; }
    Engine::LoopType LoopType() const override { return _settings.LoopType; }
    void SetLoopType(Engine::LoopType type) override { _settings.LoopType = type; }
    bool PlayOnAwake() const override { return _settings.PlayOnAwake; }
    bool IgnoreTimerScale() const { return _settings.IgnoreTimerScale; }
    bool IsLocal() const { return _settings.IsLocal; }

    /// Each of these three first kills a tween that is playing.
    void Play() override;
    void Back() override;
    /// Snaps to the first value.
    void Stop();
    void Pause(bool paused) override;
    void Kill();

protected:
    explicit TweenerComponent(const TweenSettings& settings) : _settings(settings) {}

    void OnCreated() override;
    void OnEnabled() override { Pause(false); }
    void OnDisabled() override { Pause(true); }
    void OnDestroy() override;

    virtual void OnPlay() = 0;
    virtual void OnBack() = 0;
    virtual void OnStop() = 0;
    /// Makes the current tween.
    void Run(Tween::Apply apply);

private:
    TweenSettings _settings;
    Tween _tweener;
};

} // namespace Korvel::Tweener
