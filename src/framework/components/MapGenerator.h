#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {

/// Holds the sprites that a map is put together from.
class MapGenerator : public BaseComponent {
public:
    explicit MapGenerator(std::vector<Sprite> sprites) : _sprites(std::move(sprites)) {}

    const std::vector<Sprite>& Sprites() const { return _sprites; }

private:
    std::vector<Sprite> _sprites;
};

} // namespace Korvel
