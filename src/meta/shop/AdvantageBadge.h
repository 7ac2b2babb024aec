#pragma once

#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvel::Merge {

/// Pictures by the keys that the catalogue uses.
using SpriteMap = std::map<std::string, Sprite>;

/// The label on a product that calls it popular, or the best value.
struct AdvantageBadge {
    /// Hides the badge for an advantage that has no picture.
    void Show(const std::string& advantage) const;

    Ref<Image> Plate;
    Ref<Text> Label;
    SpriteMap Advantages;
};

} // namespace Korvel::Merge
