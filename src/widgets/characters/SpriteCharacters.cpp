/*
 * Chooses the picture for characters drawn as still images. SpriteCharacter takes its first one
 * from the dialogue visuals and later ones from its own map.
 */
#include "widgets/characters/SpriteCharacters.h"

#include "data/catalogues/CustomerVisuals.h"
#include "data/catalogues/DialogueVisuals.h"
#include "engine/ui/Image.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

void SpriteCharacter::Initialize(CustomerNames name, const std::string& animationName) {
    // A name that is no ExpressionType leaves the present picture in place.
    if (const auto expression = ParseEnum<ExpressionType>(animationName))
        _image->SetSprite(DialoguesVisualDataManager::GetSprite(name, *expression));
}

void SpriteCharacter::SetAnimation(const std::string& animationName) {
    // Only the map given to the constructor is searched; without an entry the picture stays.
    if (const auto found = _expressions.find(animationName); found != _expressions.end())
        _image->SetSprite(found->second);
}

void CustomerSpriteCharacter::Initialize(CustomerNames name, const std::string&) {
    _image->SetSprite(CustomerVisualDataManager::GetData(name).Sprite);
}

} // namespace Korvel::Merge
