/*
 * Takes two taps to skip: the first reveals the text, and one after the reveal has finished raises
 * Click and ends the Skippable. Taps during the half-second reveal do nothing. Reset also forgets
 * the Skippable, so SetSkippable has to come after it.
 */
#include "widgets/buttons/SkipButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "widgets/Skippable.h"

namespace Korvel::Merge {

void SkipButton::OnCreated() {
    GetNode().GetOrAdd<Button>()->Clicked.Subscribe(this, &SkipButton::Button_Clicked);
    Reset();
}

void SkipButton::Reset() {
    // Killed first, or a running reveal would go on changing the scale and alpha that are set
    // below.
    _sequence.Kill();
    GetNode().SetScale(1);
    _textContainer->SetActive(false);
    SetAlpha(0.6f);
    _skippable = nullptr;
    _isClicked = false;
    _sequenceCompleted = false;
}

void SkipButton::Button_Clicked() {
    if (!std::exchange(_isClicked, true))
        return Reveal();
    if (!_sequenceCompleted)
        return;
    Click.Raise();
    // Checked after Click, as a listener that calls Reset clears it.
    if (_skippable)
        _skippable->End(true);
}

void SkipButton::Reveal() {
    constexpr float Duration = 0.5f;
    _textContainer->SetActive(true);
    _sequence = Tween::Sequence(*this)
                    // Six swings, as far out on the way back as on the way there.
                    .Append(Tween::PunchScale(GetNode(), {0.2f, -0.2f}, Duration, 6))
                    .Join(Tween::Fade(GetNode(), 1, Duration))
                    .OnComplete(this, [this] { _sequenceCompleted = true; });
}

} // namespace Korvel::Merge
