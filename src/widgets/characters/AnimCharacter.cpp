/*
 * Plays a Figure's animations on behalf of a character. Play keeps the last track it started or
 * queued in _lastTrack; SetLoop changes that track, and OnStart takes its presence to mean that an
 * animation was already asked for. A missing animation or skin leaves the figure as it is.
 */
#include "widgets/characters/AnimCharacter.h"

#include "engine/scene/Node.h"

namespace Korvel::Merge {

std::string BaseAnimCharacter::StartingAnimation() const {
    return _startingAnimation.empty() ? _wiring.Animation->StartingAnimation() : _startingAnimation;
}

void BaseAnimCharacter::SetLoop(bool loop) {
    // This is the queued "_Idle" track where there is one, not the animation before it. Before
    // anything has played the call does nothing.
    if (_lastTrack)
        _lastTrack->Loop = loop;
}

// Records the name for StartingAnimation and places the figure, but plays nothing.
void BaseAnimCharacter::Initialize(CustomerNames, const std::string& animationName) {
    _startingAnimation = animationName;
    Node& figure = _wiring.Animation->GetNode();
    figure.SetScale(_wiring.LocalScale);
    figure.SetAnchoredPosition(_wiring.AnchorPosition);
}

void BaseAnimCharacter::SetAnimation(const std::string& animationName) {
    if (Play(animationName))
        OnAnimationChanged(animationName);
}

void BaseAnimCharacter::SetSkin(const std::string& skin) {
    if (!_wiring.Animation->HasSkin(skin))
        return;
    _wiring.Animation->SetSkin(skin);
    _wiring.Animation->SetSlotsToSetupPose();
}

void BaseAnimCharacter::SetAttachment(const std::string& slotName, std::string attachmentName) {
    _wiring.Animation->SetAttachment(slotName, std::move(attachmentName));
}

void BaseAnimCharacter::OnStart() {
    Character::OnStart();
    // An expression that was asked for before the first frame stays.
    if (!_lastTrack)
        Play(_wiring.Animation->StartingAnimation());
}

bool BaseAnimCharacter::Play(const std::string& name) {
    if (!GetAnim(name))
        return false;
    _lastTrack = _wiring.Animation->Play(name);
    // "Happy" is followed by "Happy_Idle" if the figure has it. "Idle" is already the calm one, so
    // no "Idle_Idle" is looked for.
    if (const std::string calmer = name + "_Idle"; name != "Idle" && GetAnim(calmer))
        _lastTrack = _wiring.Animation->Queue(calmer);
    return true;
}

void SootwickAnimCharacter::OnStart() {
    BaseAnimCharacter::OnStart();
    SetAttachment(TailSlot);
}

} // namespace Korvel::Merge
