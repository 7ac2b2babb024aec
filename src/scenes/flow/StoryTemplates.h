/*
 * Declares the builders of the dialogue manager and the intro, given the layer node.
 */
#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

class DialogueManager;
class IntroManager;

Ref<DialogueManager> BuildDialogueManager(Node& layer);
Ref<IntroManager> BuildIntro(Node& layer);

} // namespace Korvel::Merge
