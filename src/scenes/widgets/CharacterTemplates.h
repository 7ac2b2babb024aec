#pragma once

#include "scenes/theme/Theme.h"
#include "widgets/characters/AnimCharacter.h"

namespace Korvel::Merge {

/// One of assets/characters, 5 wide to 6 high, standing on the bottom edge and dressed for the player's theme.
Ref<AnimCharacter> BuildCharacter(Node& parent, std::string name, const Placement& placement,
                                  const std::string& character, std::string startingAnimation = "Idle");
/// Registers each character under its name, as the catalogues give it. The template fills its parent, and has the
/// character's DialogueCharacterInitializer if it needs one: `Templates::Instantiate<Character>(data.Character,
/// parent)`.
void RegisterCharacterTemplates();

} // namespace Korvel::Merge
