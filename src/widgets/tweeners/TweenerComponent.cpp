/*
 * Runs one tween of progress from 0 to 1, while the subclass hooks decide what it moves; a running
 * tween is killed before a hook starts the next.
 */
#include "widgets/tweeners/TweenerComponent.h"

namespace Korvel::Tweener {

void TweenerComponent::OnCreated() {
    if (PlayOnAwake())
        Play();
}

void TweenerComponent::OnDestroy() {
    _tweener.Kill();
    BaseComponent::OnDestroy();
}

void TweenerComponent::Play() {
    Kill();
    OnPlay();
}

void TweenerComponent::Back() {
    Kill();
    OnBack();
}

void TweenerComponent::Stop() {
    Kill();
    OnStop();
}

void TweenerComponent::Pause(bool paused) {
    paused ? _tweener.Pause() : _tweener.Play();
}

void TweenerComponent::Kill() {
    // The member is emptied before the kill, so a handler of Killed no longer finds the old tween
    // here.
    if (IsPlaying())
        std::exchange(_tweener, {}).Kill();
}

void TweenerComponent::Run(Tween::Apply apply) {
    // The settings are read here, so a change made later counts from the next play.
    _tweener = Tween::Value(*this, 0, 1, Duration(), std::move(apply))
                   .SetDelay(Delay())
                   .SetLoops(Loop(), LoopType())
                   .SetEase(Ease())
                   .SetUnscaled(IgnoreTimerScale())
                   .OnComplete(this, [this] { Completed.Raise(); })
                   .OnKill(this, [this] { Killed.Raise(); });
}

} // namespace Korvel::Tweener
