#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

enum class ViewSpriteType {
    Board,
    BoardBackground,
    CustomersBottom,
    EarnedBackground,
    LoadingIcon,
    Logo,
    Splash,
    MapTopBackground
};
enum class ViewColorType { ItemObstacle };
enum class ViewGameObjectType { Board };

/// What a theme changes in the interface. Whatever has no entry keeps the look that its template gave it.
struct UIDatas : Record {
    const FieldTable& Fields() const override;

    OrderedMap<ViewSpriteType, Sprite> Sprites;
    OrderedMap<ViewColorType, Color> Colors;
    /// The names of templates.
    OrderedMap<ViewGameObjectType, std::string> GameObjects;
    /// What the theme calls an identifier.
    OrderedMap<std::string, std::string> IDs;
    OrderedMap<std::string, OrderedMap<std::string, std::string>> Attaches;
};

namespace UIDataManager {

void Initialize(std::string_view view);
/// Before Initialize, the data without a theme.
const UIDatas& Current();

} // namespace UIDataManager

} // namespace Korvel::Merge
