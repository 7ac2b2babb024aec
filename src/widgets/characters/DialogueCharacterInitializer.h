#pragma once

#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

class Character;

/// Sits on a character's node, and hides what of an AnimCharacter would stick out of a speech bubble.
class DialogueCharacterInitializer : public BaseUIComponent {
public:
    virtual void Initialize(Character& character) = 0;
};

class NirelleDialogueCharacterInitializer : public DialogueCharacterInitializer {
public:
    void Initialize(Character& character) override;
};

class TavrinDialogueCharacterInitializer : public DialogueCharacterInitializer {
public:
    void Initialize(Character& character) override;
};

/// Ulvey carries his things in the same slots as Tavrin.
class UlveyDialogueCharacterInitializer : public TavrinDialogueCharacterInitializer {};

class SootwickDialogueCharacterInitializer : public DialogueCharacterInitializer {
public:
    void Initialize(Character& character) override;
};

} // namespace Korvel::Merge
