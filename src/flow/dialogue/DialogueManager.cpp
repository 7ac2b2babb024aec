#include "flow/dialogue/DialogueManager.h"

#include <numeric>

#include "engine/ui/Layout.h"
#include "flow/dialogue/Dialogues.h"
#include "framework/audio/AudioService.h"
#include "framework/routines/Yielders.h"
#include "widgets/characters/Character.h"
#include "widgets/characters/DialogueCharacterInitializer.h"

namespace Korvel::Merge {

namespace {

constexpr float ScrollSeconds = 0.4f;

Ref<Character> Speaker(Dialogue& bubble) {
    const auto* speech = dynamic_cast<SpeechBubble*>(&bubble);
    return speech ? speech->Character() : nullptr;
}

} // namespace

void DialogueManager::Open(const std::vector<DialogueContent::Handle>& contents, float delay) {
    _dialogues = _prefab(_parent);
    for (const DialogueContent::Handle& content : contents)
        _dialogues->Add(*content);
    StartRoutine(Prepare(delay));
    _dialogues->AutoActiveScroll().Initialize();
}

/// Every bubble gets its final place now. The list then grows over them one by one.
Routine DialogueManager::Prepare(float delay) {
    co_await Yielders::Get(delay);
    Node& container = _dialogues->Container();
    Layout::Rebuild(container);
    _dialogues->IsEnabled(false);
    _heights.clear();
    for (const Ref<Dialogue>& bubble : _dialogues->GetDialogues()) {
        const bool isLast = bubble == _dialogues->GetDialogues().back();
        _heights.push_back(bubble->GetNode().Size().Y + (isLast ? 0 : _dialogues->Spacing()));
        bubble->GetNode().SetActive(false);
    }
    container.SetSize({container.Size().X, 0});

    _dialogues->Click.Subscribe(this, &DialogueManager::ShowDialogue);
    _dialogues->Ended.Subscribe(this, [this](Skippable&, bool skip) { Dialogues_Ended(skip); });
    _dialogues->Begin();
    ShowDialogue();
}

void DialogueManager::ShowDialogue() {
    if (std::exchange(_locked, true)) {
        _dialogues->SetVerticalNormalizedPosition(0, ScrollSeconds);
        return;
    }
    if (_index == _dialogues->Count()) {
        _dialogues->ShowContinueButton();
        return;
    }

    if (const Ref<Character> previous = _index > 0 ? Speaker(_dialogues->GetDialogue(_index - 1)) : nullptr)
        previous->SetLoop(false);
    Dialogue& bubble = _dialogues->GetDialogue(_index);
    bubble.GetNode().SetActive(true);
    if (const Ref<Character> speaker = Speaker(bubble)) {
        if (const auto initializer = speaker->GetNode().Get<DialogueCharacterInitializer>())
            initializer->Initialize(speaker);
    }
    bubble.ShowCompleted.Subscribe(this, [this](Dialogue& shown) {
        shown.ShowCompleted.Unsubscribe(this);
        _locked = false;
    });
    StartRoutine(Reveal(bubble));

    ++_index;
    Node& container = _dialogues->Container();
    container.SetSize({container.Size().X, ListHeight()});
}

/// The bubbles shown so far, and, once they overflow the view, enough room below the last that the list scrolled to its
/// bottom has its top edge in the gap between two bubbles: a name tag or a portrait cut in half at the top of the view
/// reads as a fault. The gap is the layout's spacing, into which a portrait may reach a little.
float DialogueManager::ListHeight() const {
    const float view = _dialogues->ViewHeight();
    const float shown = std::reduce(_heights.begin(), _heights.begin() + _index, 0.0f);
    if (shown <= view)
        return shown;
    const float gap = _dialogues->Spacing() / 2;
    float top = 0;
    for (int bubble = 0; bubble < _index && top - gap < shown - view; ++bubble)
        top += _heights[bubble];
    return std::max(shown, top - gap + view);
}

Routine DialogueManager::Reveal(Ref<Dialogue> bubble) {
    co_await Wait::NextFrame();
    _dialogues->SetVerticalNormalizedPosition(
        0, ScrollSeconds, [panel = _dialogues, bubble] { panel->AutoActiveScroll().Add(bubble->GetNode()); });
    AudioService::Current().PlayOneShot("SpeechBubble");
    bubble->Show();
}

void DialogueManager::Dialogues_Ended(bool skip) {
    StopAllRoutines();
    _index = 0;
    _locked = false;
    const Ref<Dialogues> panel = std::exchange(_dialogues, nullptr);
    panel->Click.Unsubscribe(this);
    panel->Ended.Unsubscribe(this);
    panel->Destruct();
    Completed.Raise(panel, skip);
}

} // namespace Korvel::Merge
