#pragma once

#include "engine/core/Event.h"
#include "widgets/dialogue/DialogueContent.h"

namespace Korvel::Merge {

/// Marks the panel in which a conversation plays.
class IDialogues {
public:
    virtual ~IDialogues() = default;
};

/// Plays conversations, one panel at a time.
class IDialogueService {
public:
    virtual ~IDialogueService() = default;

    /// With the panel that has ended, and whether it was skipped. It may be raised inside Instantiate: subscribe first.
    Event<Ref<IDialogues>, bool> Completed;

    virtual void Instantiate(DialogueContent::Handle content) = 0;
    /// Several in a row, in one panel.
    virtual void Instantiate(const std::vector<DialogueContent::Handle>& contents) = 0;
};

/// Completes every request at once, for a game whose dialogues are switched off.
class DummyDialogueService final : public IDialogueService, public Object {
public:
    void Instantiate(DialogueContent::Handle) override { Completed.Raise(nullptr, false); }
    void Instantiate(const std::vector<DialogueContent::Handle>&) override { Completed.Raise(nullptr, false); }
};

/// The locator of the dialogues. A dummy answers while none is installed.
namespace DialogueService {

/// Null is ignored.
void Initialize(Ref<IDialogueService> service);
bool IsInitialized();
IDialogueService& Current();

/// Plays one conversation and, if `owner` still lives by then, tells it whether the player skipped.
void Play(const Object& owner, DialogueContent::Handle content, std::function<void(bool skip)> completed);

} // namespace DialogueService

} // namespace Korvel::Merge
