#pragma once

#include "engine/scene/Templates.h"
#include "framework/core/BaseComponent.h"
#include "widgets/dialogue/DialogueService.h"

namespace Korvel::Merge {

class Dialogue;
class Dialogues;

/// Opens a panel for a conversation, and reveals one bubble of it for each tap.
class DialogueManager : public BaseComponent, public IDialogueService {
public:
    DialogueManager(Ref<Node> parent, Template<Dialogues> prefab) : _parent(parent), _prefab(std::move(prefab)) {}

    void Instantiate(DialogueContent::Handle content) override { Open({std::move(content)}, 0.2f); }
    void Instantiate(const std::vector<DialogueContent::Handle>& contents) override { Open(contents, 0); }

private:
    void Open(const std::vector<DialogueContent::Handle>& contents, float delay);
    Routine Prepare(float delay);
    void ShowDialogue();
    Routine Reveal(Ref<Dialogue> bubble);
    /// Of the list with the bubbles shown so far.
    float ListHeight() const;
    void Dialogues_Ended(bool skip);

    Ref<Node> _parent;
    Template<Dialogues> _prefab;

    Ref<Dialogues> _dialogues;
    /// What each bubble adds to the list.
    std::vector<float> _heights;
    /// Of the next bubble.
    int _index = 0;
    /// A bubble is still coming in, or there are no more.
    bool _locked = false;
};

} // namespace Korvel::Merge
