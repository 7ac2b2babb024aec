#pragma once

#include "engine/ui/ScrollView.h"
#include "flow/dialogue/Bubbles.h"
#include "widgets/Skippable.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/dialogue/DialogueService.h"
#include "widgets/lists/AutoActiveScrollComponent.h"

namespace Korvel::Merge {

/// Builds the bubble for an authored line or picture.
using DialogueCreator = std::function<Ref<Dialogue>(Node& parent, const DialogueItemData& item)>;

/// The panel in which the bubbles of a conversation stand one under another. The list takes the drags, and a tap
/// anywhere else comes here.
class Dialogues : public Skippable, public IDialogues, public IPressHandler {
public:
    struct Wiring {
        /// Its content is a column with its pivot at the top.
        Ref<ScrollView> ScrollRect;
        Ref<AutoActiveScrollComponent> AutoActiveScroll;
        /// Inactive, with a tweener on its node that brings it in.
        Ref<UIButton> ContinueButton;
        Ref<Tweener::FadeTweener> Appearance;
        DialogueCreator Creator;
    };

    Event<> Click;

    explicit Dialogues(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::vector<Ref<Dialogue>>& GetDialogues() const { return _dialogues; }
    Dialogue& GetDialogue(int index) const { return _dialogues.at(index); }
    int Count() const { return static_cast<int>(_dialogues.size()); }
    Node& Container() const { return _wiring.ScrollRect->Content(); }
    float Spacing() const;
    /// Of the part of the list that shows.
    float ViewHeight() const;
    AutoActiveScrollComponent& AutoActiveScroll() const { return _wiring.AutoActiveScroll; }

    void Add(const DialogueContent& content);
    /// Switches the column's layout.
    void IsEnabled(bool enabled);
    /// 0 is the bottom.
    void SetVerticalNormalizedPosition(float value, float duration, Action completed = {});
    void ShowContinueButton();

    void OnPointerClick(const PointerEvent&) override { Click.Raise(); }

private:
    void OnCreated() override;
    void OnBegin() override { _wiring.Appearance->Play(); }
    void OnEnd(bool skip) override;

    Wiring _wiring;
    std::vector<Ref<Dialogue>> _dialogues;
};

} // namespace Korvel::Merge
