#pragma once

#include "scenes/GameLayers.h"

namespace Korvel::Merge {

class LevelManager;
class OfferManager;

/// The offers' manager, their popup and the templates of their art. Their buttons form a column on the home screen.
Ref<OfferManager> BuildOffers(const GameLayers& layers, Node& homeScreen, Ref<LevelManager> levelManager);

} // namespace Korvel::Merge
