/*
 * Builds an animated character as a node with its figure, skin and attachments, and registers one
 * such template for every value of CustomerNames. The enum's name serves as template key, node
 * name and character at once, so the three cannot drift apart.
 */
#include "scenes/widgets/CharacterTemplates.h"

#include "engine/scene/Templates.h"
#include "framework/serialization/EnumName.h"
#include "widgets/characters/AnimAttachmentComponent.h"
#include "widgets/characters/DialogueCharacterInitializer.h"
#include "widgets/effects/ThemedComponents.h"

namespace Korvel::Merge {

namespace {

// Names without a case get no initializer, so a new character that needs one must be added here.
void AddDialogueInitializer(Node& node, CustomerNames name) {
    switch (name) {
    case CustomerNames::Nirelle: node.Add<NirelleDialogueCharacterInitializer>(); break;
    case CustomerNames::Tavrin: node.Add<TavrinDialogueCharacterInitializer>(); break;
    case CustomerNames::Ulvey: node.Add<UlveyDialogueCharacterInitializer>(); break;
    case CustomerNames::Sootwick: node.Add<SootwickDialogueCharacterInitializer>(); break;
    default: break;
    }
}

} // namespace

// The figure is a child that fills the root, while the behaviour sits on the root. The same
// character string picks the figure and identifies its attachments.
Ref<AnimCharacter> BuildCharacter(Node& parent, std::string name, const Placement& placement,
                                  const std::string& character, std::string startingAnimation) {
    Node& root = parent.AddChild(std::move(name), placement);
    const auto figure = root.AddChild("Figure", Placement::Fill())->Add<Figure>(character, std::move(startingAnimation));
    const auto view = root.Add<AnimCharacter>({.Animation = figure});
    root.Add<TemplatePrepareSkin>();
    root.Add<AnimAttachmentComponent>({.Animation = figure, .ID = character});
    return view;
}

void RegisterCharacterTemplates() {
    for (const CustomerNames name : EnumValues<CustomerNames>()) {
        // The name is captured by value, as the template runs long after the loop has ended.
        Templates::Register(EnumName(name), [name](Node& parent) {
            const auto character = BuildCharacter(parent, EnumName(name), Placement::Fill(), EnumName(name));
            AddDialogueInitializer(character->GetNode(), name);
            return character;
        });
    }
}

} // namespace Korvel::Merge
