/*
 * Plays the tweeners that bring a bubble in, and passes the end of the image tweener on as
 * ShowCompleted. DialogueManager holds back the next bubble until that event comes.
 */
#include "flow/dialogue/Bubbles.h"

#include "data/catalogues/DialogueVisuals.h"
#include "widgets/characters/Character.h"

namespace Korvel::Merge {

void SpeechBubble::OnCreated() {
    _wiring.ImageTweener->Completed.Subscribe(this, [this] { OnShowCompleted(); });
    for (const Ref<Image>& image : _wiring.Tinted)
        image->SetTint(DialoguesVisualDataManager::GetData(_wiring.Speaker).Color);
}

void SpeechBubble::Show() {
    _wiring.CircleTweener->Play();
    _wiring.ImageTweener->Play();
    // The three tweeners are started together, and none waits for another.
    _wiring.BubbleTweener->Play();
    if (_wiring.Character)
        _wiring.Character->SetAnimation(_wiring.Character->StartingAnimation());
}

void ImageBubble::OnCreated() {
    _imageTweener->Completed.Subscribe(this, [this] { OnShowCompleted(); });
}

} // namespace Korvel::Merge
