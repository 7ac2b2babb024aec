/*
 * Shows a map piece by piece while the view pans across it, then offers its conversations and a
 * way on. PreparePresentation hooks up the two buttons but keeps them deaf to the pointer.
 * Presentation starts the elements and the pan, and the end of the pan brings in the dialogue
 * buttons, Continue and the switch. The switch shows or hides the dialogue buttons, and Continue
 * removes them and raises PresentationCompleted. Scroll positions are normalised, from 0 at the
 * start of the map to 1 at its end.
 */
#include "engine/ui/ScrollView.h"
#include "meta/maps/MapComponent.h"
#include "meta/maps/room/MapEffects.h"
#include "meta/maps/room/MapElement.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/dialogue/DialogueButton.h"
#include "widgets/dialogue/DialogueService.h"
#include "widgets/tweeners/ITweener.h"

namespace Korvel::Merge {
namespace {

// Holds back the pan only: the elements start to show at once, so the first ones appear while the
// view still rests at the start.
constexpr float SecondsBeforePan = 1;

/// A button on its way out no longer reacts, so that Continue cannot be pressed twice.
void Offer(Component& button, bool isOffered) {
    Node& node = button.GetNode();
    node.SetReceivesPointer(isOffered);
    Tweener::ITweener& tweener = node.Get<Tweener::ITweener>();
    isOffered ? tweener.Play() : tweener.Back();
}

} // namespace

float MapComponent::HorizontalNormalizedPosition() const {
    return _wiring.ScrollRect->NormalizedPosition().X;
}

// Gives the scroll position that centres a point of the map. With a map 3000 wide and a view of
// 1000, the travel is 2000, so a point at 1500 gives 0.5 and one at 200 gives -0.15. The result is
// not clamped here, as SetHorizontalPosition does that. A map no wider than the view has no travel
// and gives 0, which also avoids a division by zero.
float MapComponent::GetTargetHorizontalNormalizedPos(Vector2 anchoredPosition) const {
    const float view = _wiring.ScrollRect->Viewport().Size().X;
    const float travel = _wiring.Map->Size().X - view;
    return travel > 0 ? (anchoredPosition.X - view / 2) / travel : 0;
}

void MapComponent::SetHorizontalPosition(float position, bool immediately, float duration, float delay,
                                         Action completed) {
    position = Clamp01(position);
    const Ref<ScrollView> scroll = _wiring.ScrollRect;
    scroll->StopMovement();
    if (immediately) {
        scroll->SetHorizontalPosition(position);
        CallIfSet(completed);
        return;
    }

    // The starting position is read when the tween calls this, not when the pan is requested, so a
    // pan with a delay sets out from where the view is by then.
    const auto prepare = [scroll, position]() -> Tween::Apply {
        return [scroll, position, from = scroll->NormalizedPosition().X](float progress) {
            scroll->SetHorizontalPosition(Lerp(from, position, progress));
        };
    };
    _tweener.Kill();
    _tweener =
        Tween::Custom(*this, duration, prepare).SetDelay(delay).OnComplete(this, [completed] { CallIfSet(completed); });
}

void MapComponent::SetEnabledScroll(bool enabled) {
    _wiring.ScrollRect->SetHorizontal(enabled);
}

void MapComponent::PreparePresentation() {
    _wiring.ContinueButton->GetNode().SetReceivesPointer(false);
    _wiring.ContinueButton->Click.Subscribe(this, &MapComponent::ContinueButton_Click);
    _wiring.SwitchDialoguesButton->GetNode().SetReceivesPointer(false);
    _wiring.SwitchDialoguesButton->Changed.Subscribe(this, &MapComponent::SwitchDialoguesButton_Changed);
    SetHorizontalPosition(1, true);
}

void MapComponent::Presentation(float duration, Action callback) {
    // The listeners are off only while the extra quests begin, and must be on again before the
    // elements start to show.
    MapElementEventListener::SetAllEnabled(false);
    for (const Ref<ExtraQuest>& quest : _extraQuests)
        quest->Begin(true);
    MapElementEventListener::SetAllEnabled(true);

    const auto& elements = _wiring.Elements;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        // Spreads the starts evenly over the duration: three elements in 6 seconds start at 0, 2
        // and 4. The last one therefore starts a step before the end. Without elements the loop
        // body never runs, so nothing is divided by zero.
        elements[index]->SetShowDelay(duration / static_cast<float>(elements.size()) * static_cast<float>(index));
        elements[index]->Hide();
    }
    MapElementGroup& presentation = GetNode().GetOrAdd<MapElementGroup>();
    presentation.SetElements(elements);
    presentation.Show();

    // PreparePresentation leaves the view at 1, so without this jump the pan would have no way to
    // go.
    SetHorizontalPosition(0, true);
    SetHorizontalPosition(1, false, duration, SecondsBeforePan, [this, callback] {
        for (const Ref<MapQuest>& quest : _quests)
            AddDialogueButton(*quest, false);
        for (const Ref<ExtraQuest>& quest : _extraQuests)
            AddDialogueButton(*quest, true);
        // The buttons react only from here on, and the callback comes last, when the player can
        // already use them.
        Offer(*_wiring.ContinueButton, true);
        Offer(*_wiring.SwitchDialoguesButton, true);
        CallIfSet(callback);
    });
}

void MapComponent::AddDialogueButton(BaseMapQuest& quest, bool isExtra) {
    if (quest.Dialogues().empty())
        return;
    const Ref<DialogueButton> button = _wiring.DialogueButtonPrefab(_wiring.Map);
    button->IsExtraButton(isExtra);
    button->Dialogues = quest.Dialogues();
    // Only the button's own copy loses its null entries.
    std::erase(button->Dialogues, nullptr);
    button->GetNode().SetPosition(quest.GetNode().Position());
    button->Click.Subscribe(this, [button] { DialogueService::Current().Instantiate(button->Dialogues); });
    button->Transition().ChangeVisibility(true);
    _dialogueButtons.push_back(button);
}

void MapComponent::RemoveDialogueButtons() {
    // The list is emptied before the first button is destroyed, so the switch cannot reach a dead
    // button and a second call finds nothing to do.
    for (const Ref<DialogueButton>& button : std::exchange(_dialogueButtons, {}))
        button->Destruct();
}

void MapComponent::SwitchDialoguesButton_Changed(SwitchButton&, bool isOn) {
    for (const Ref<DialogueButton>& button : _dialogueButtons)
        button->Transition().ChangeVisibility(isOn);
}

void MapComponent::ContinueButton_Click() {
    RemoveDialogueButtons();
    Offer(*_wiring.ContinueButton, false);
    Offer(*_wiring.SwitchDialoguesButton, false);
    // Raised last, when the buttons are already on their way out, because a listener may go on to
    // take the map down, as MapsMenu does.
    PresentationCompleted.Raise(*this);
}

} // namespace Korvel::Merge
