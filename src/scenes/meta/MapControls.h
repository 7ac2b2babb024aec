#pragma once

#include "meta/maps/quests/BaseMapQuest.h"

namespace Korvel::Merge {

class DialogueButton;
class SwitchButton;
class UIButton;

/// A marker that waits for its command, its dialogues and its behaviour.
struct QuestMarkerParts {
    Ref<Node> Root;
    BaseMapQuest::Wiring Wiring;
};

/// A bobbing bubble with the price, under the quest's title. `place` counts from the parent's top left corner.
QuestMarkerParts BuildQuestMarker(Node& parent, std::string name, Vector2 place, std::string titleKey);

// The buttons at the end of a presentation.

Ref<UIButton> BuildContinueButton(Node& parent);
Ref<SwitchButton> BuildSwitchDialoguesButton(Node& parent);
Ref<DialogueButton> BuildDialogueButton(Node& parent);

} // namespace Korvel::Merge
