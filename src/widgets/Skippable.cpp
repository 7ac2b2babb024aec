/*
 * Ties the skip button, if there is one, to this object from Begin to End, and in both runs the
 * object's own hook before raising the event.
 */
#include "widgets/Skippable.h"

#include "engine/scene/Node.h"
#include "widgets/App.h"
#include "widgets/buttons/SkipButton.h"

namespace Korvel::Merge {

void Skippable::Begin() {
    _button = App::GetSkipButton();
    if (_button) {
        _button->GetNode().SetActive(true);
        _button->SetSkippable(this);
    }
    OnBegin();
    Began.Raise(*this);
}

void Skippable::End(bool skip) {
    if (_button) {
        _button->Reset();
        _button->GetNode().SetActive(false);
    }
    OnEnd(skip);
    Ended.Raise(*this, skip);
}

} // namespace Korvel::Merge
