/*
 * Holds a conversation's bubbles in a scrolling column and ends the panel when the continue button
 * is clicked. DialogueManager adds the bubbles, switches the column's layout off once they are
 * placed, then scrolls as it reveals them.
 */
#include "flow/dialogue/Dialogues.h"

#include "engine/ui/LayoutGroups.h"

namespace Korvel::Merge {

void Dialogues::OnCreated() {
    _wiring.ContinueButton->Click.Subscribe(this, [this] { End(false); });
}

float Dialogues::Spacing() const {
    return Container().Get<LinearLayout>()->Settings().Spacing;
}

float Dialogues::ViewHeight() const {
    return _wiring.ScrollRect->Viewport().Size().Y;
}

void Dialogues::Add(const DialogueContent& content) {
    // Further contents append here, so bubble indexes run on across all of them.
    for (const DialogueItemData& item : content.Items)
        _dialogues.push_back(_wiring.Creator(Container(), item));
}

void Dialogues::IsEnabled(bool enabled) {
    Container().Get<LinearLayout>()->SetEnabled(enabled);
}

void Dialogues::SetVerticalNormalizedPosition(float value, float duration, Action completed) {
    ScrollView& list = _wiring.ScrollRect;
    // Starts from the present position, so a scroll begun halfway up does not jump.
    Tween::Value(list, list.NormalizedPosition().Y, value, duration, [&list](float position) {
        list.SetVerticalPosition(position);
    }).OnComplete(this, [completed] { CallIfSet(completed); });
}

void Dialogues::ShowContinueButton() {
    Node& button = _wiring.ContinueButton->GetNode();
    button.SetActive(true);
    button.Get<Tweener::TweenerComponent>()->Play();
}

void Dialogues::OnEnd(bool) {
    _wiring.ContinueButton->Click.Unsubscribe(this);
    _wiring.AutoActiveScroll->Reset();
}

} // namespace Korvel::Merge
