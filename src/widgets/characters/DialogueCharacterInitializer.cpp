/*
 * Hides chosen slots of a character by giving them an empty attachment. The slots depend on the
 * initializer and, for Tavrin, on the starting animation too.
 */
#include "widgets/characters/DialogueCharacterInitializer.h"

#include "widgets/characters/AnimCharacter.h"

namespace Korvel::Merge {

namespace {

constexpr char CarriedSlot[] = "Seçilenden";

// Other kinds of Character are left as they are. That includes SootwickAnimCharacter, which is not
// an AnimCharacter and hides its tail itself.
void HideSlots(Character& character, std::initializer_list<const char*> slots) {
    if (auto* animated = dynamic_cast<AnimCharacter*>(&character)) {
        for (const char* slot : slots)
            animated->SetAttachment(slot);
    }
}

} // namespace

void NirelleDialogueCharacterInitializer::Initialize(Character& character) {
    HideSlots(character, {CarriedSlot, "Nirelle_right_arm"});
}

void TavrinDialogueCharacterInitializer::Initialize(Character& character) {
    // The character's own Initialize has to run first, since it records this name. Any animation
    // but the two below hides nothing.
    const std::string animation = character.StartingAnimation();
    if (animation == "Question")
        HideSlots(character, {"Tavrin 91"});
    else if (animation == "Shocked")
        HideSlots(character, {"Tavrin 94", CarriedSlot});
}

void SootwickDialogueCharacterInitializer::Initialize(Character& character) {
    HideSlots(character, {SootwickAnimCharacter::TailSlot});
}

} // namespace Korvel::Merge
