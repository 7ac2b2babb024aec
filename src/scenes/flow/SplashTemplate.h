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
/// Has the splash's picture, which fills the screen, rasterised on another thread while the window shows its first
/// frame, which comes before the loading scene is made: rasterised in the loading scene's first frame, it held that
/// frame up by 40 ms. The logo on it is rasterised as that first picture is drawn.
void WarmSplash();

} // namespace Korvel::Merge
