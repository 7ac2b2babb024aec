#pragma once

#include "engine/ui/Text.h"

namespace Korvel::Merge {

struct SplashParts {
    Ref<Node> Root;
    /// The waiting text and the player's identifier.
    Ref<Node> Container;
    Ref<Text> ID;
};

/// The picture that the loading scene shows and the game scene starts behind.
SplashParts BuildSplash(Node& parent, std::string name);

} // namespace Korvel::Merge
