/*
 * Dresses nodes at start, before the base OnStart runs. Three of the components look up their type
 * in a table of the current UIDataManager, and a null result skips the change. The skin comes from
 * the player's View instead.
 */
#include "widgets/effects/ThemedComponents.h"

#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utilities/StringExtensions.h"
#include "widgets/characters/Character.h"

namespace Korvel::Merge {

void TemplateAddGameObject::OnStart() {
    if (const std::string* name = UIDataManager::Current().GameObjects.Find(_type))
        Templates::Instantiate(*name, GetNode());
    BaseComponent::OnStart();
}

void TemplatePrepareImage::OnStart() {
    if (const Sprite* sprite = UIDataManager::Current().Sprites.Find(_type))
        GetNode().Get<Image>()->SetSprite(*sprite);
    BaseComponent::OnStart();
}

void TemplatePrepareTextColor::OnStart() {
    if (const Color* color = UIDataManager::Current().Colors.Find(_type))
        GetNode().Get<Text>()->SetColor(*color);
    BaseComponent::OnStart();
}

void TemplatePrepareSkin::OnStart() {
    // An absent View counts as an empty one, and both keep the current skin. A View of "Winter"
    // asks for the skin "winter".
    const std::string view = PlayerData::Info().View.value_or("");
    if (!view.empty())
        GetNode().Get<Character>()->SetSkin(StringExtensions::ToLowerInvariant(view));
    BaseComponent::OnStart();
}

} // namespace Korvel::Merge
