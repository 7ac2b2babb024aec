/*
 * Moves a group of nodes between their resting poses and their hidden ones. A request sets the
 * flag, cancels whatever the previous one still had planned, and goes through Begin, at once or
 * after a delay, to Finish. They share _poses, which runs parallel to _wiring.Elements and
 * remembers how far shown each element is; Place alone turns that fraction into position, scale
 * and alpha.
 */
#include "engine/animation/ShowHide.h"

#include "engine/ui/Canvas.h"

namespace Korvel::Engine {

void ShowHide::ChangeVisibility(bool visible, bool immediately) {
    _isVisible = visible;
    ++_request;
    _pending.Cancel();
    // Killing the tweens leaves each Pose::Shown where it was, so a reversal begins from what is
    // on screen rather than from one of the ends.
    Tween::KillAll(*this);

    // Whatever is on its way out no longer reacts, so a fast second tap cannot repeat the one that sent it away.
    GetNode().SetInteractable(visible);
    if (visible) {
        GetNode().SetReceivesPointer(true);
        GetNode().SetActive(true);
    }
    if (immediately || _wiring.StartDelay <= 0)
        Begin(immediately);
    else
        _pending = TimedCall::After(*this, _wiring.StartDelay, [this] { Begin(false); });
}

float ShowHide::Duration(bool visible) const {
    float longest = 0;
    // StartDelay is not counted. Elements of 0.1 + 0.3 and 0 + 0.35 seconds give 0.4; no elements
    // give 0.
    for (const auto& [target, motion] : _wiring.Elements)
        longest = std::max(longest,
                           visible ? motion.ShowDelay + motion.ShowDuration : motion.HideDelay + motion.HideDuration);
    return longest;
}

void ShowHide::WarmAhead(Action fill) {
    std::vector<Canvas::RestingPose> poses;
    for (std::size_t index = 0; index < _poses.size(); ++index) {
        const auto& [target, motion] = _wiring.Elements[index];
        if (!target)
            continue;
        // As Place does, only what the motion changes.
        Canvas::RestingPose& pose = poses.emplace_back(Canvas::RestingPose{.Target = target});
        if (motion.Offset != Vector2{})
            pose.AnchoredPosition = _poses[index].Position;
        if (motion.Scale != 1)
            pose.Scale = _poses[index].Scale;
        if (motion.Alpha != 1)
            pose.Alpha = _poses[index].Alpha;
    }
    Canvas::Warm(GetNode(), std::move(poses), std::move(fill));
}

void ShowHide::OnCreated() {
    for (const auto& [target, motion] : _wiring.Elements) {
        // The resting values must be read before Place, which may shift the node away from them.
        _poses.push_back({target->AnchoredPosition(), target->Scale(), target->Alpha()});
        Place(_poses.size() - 1, _isVisible);
    }
    GetNode().SetReceivesPointer(_isVisible);
}

/// What starts hidden is deactivated only after the first starts, so that its components are ready to be filled.
void ShowHide::OnStart() {
    // A request made before the start may have its own timer in _pending, which this must not
    // replace.
    if (!_isVisible && _request == 0 && _wiring.DeactivatesWhenHidden)
        _pending = TimedCall::After(*this, 0, [this] { GetNode().SetActive(false); });
}

void ShowHide::Begin(bool immediately) {
    for (std::size_t index = 0; index < _poses.size(); ++index) {
        const Motion& motion = _wiring.Elements[index].Motion;
        if (immediately) {
            Place(index, _isVisible);
            continue;
        }
        Tween::Value(*this, _poses[index].Shown, _isVisible, _isVisible ? motion.ShowDuration : motion.HideDuration,
                     [this, index](float shown) { Place(index, shown); })
            .SetDelay(_isVisible ? motion.ShowDelay : motion.HideDelay)
            .SetEase(_isVisible ? motion.ShowEase : motion.HideEase);
    }
    if (!immediately)
        _pending = TimedCall::After(*this, Duration(_isVisible), [this] { Finish(); });

    // The counter tells whether a handler made a new request, which this one must then not finish
    // over.
    const int request = _request;
    (_isVisible ? ShowStarted : HideStarted).Raise();
    if (immediately && request == _request)
        Finish();
}

void ShowHide::Finish() {
    // Setting the end pose outright makes the result independent of how far the tweens have come.
    Tween::KillAll(*this);
    for (std::size_t index = 0; index < _poses.size(); ++index)
        Place(index, _isVisible);
    GetNode().SetReceivesPointer(_isVisible);
    if (!_isVisible && _wiring.DeactivatesWhenHidden)
        GetNode().SetActive(false);
    (_isVisible ? ShowCompleted : HideCompleted).Raise();
}

/// Only what the motion changes is touched, which leaves the rest to layouts and other animations.
void ShowHide::Place(std::size_t element, float shown) {
    const auto& [target, motion] = _wiring.Elements[element];
    Pose& pose = _poses[element];
    pose.Shown = shown;
    if (!target)
        return;
    // At shown 0.25 an Offset of 100 leaves 75 to go, and a Scale of 0.6 gives 0.7 of the resting
    // scale.
    if (motion.Offset != Vector2{})
        target->SetAnchoredPosition(pose.Position + motion.Offset * (1 - shown));
    if (motion.Scale != 1)
        target->SetScale(pose.Scale * Lerp(motion.Scale, 1, shown));
    if (motion.Alpha != 1)
        target->SetAlpha(pose.Alpha * Lerp(motion.Alpha, 1, shown));
}

} // namespace Korvel::Engine
