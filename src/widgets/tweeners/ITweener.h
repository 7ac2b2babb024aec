#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"

namespace Korvel::Tweener {

/// An animation that a template has laid out, for code to play forwards and back.
class ITweener {
public:
    virtual ~ITweener() = default;

    Event<> Completed;

    virtual bool IsPlaying() const = 0;
    virtual float Delay() const = 0;
    virtual void SetDelay(float seconds) = 0;
    virtual float Duration() const = 0;
    virtual void SetDuration(float seconds) = 0;
    virtual Engine::Ease Ease() const = 0;
    virtual void SetEase(Engine::Ease ease) = 0;
    virtual int Loop() const = 0;
    virtual void SetLoop(int count) = 0;
    virtual Engine::LoopType LoopType() const = 0;
    virtual void SetLoopType(Engine::LoopType type) = 0;
    virtual bool PlayOnAwake() const = 0;

    virtual void Play() = 0;
    virtual void Back() = 0;
    virtual void Pause(bool paused) = 0;
};

} // namespace Korvel::Tweener
