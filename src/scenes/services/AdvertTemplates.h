#pragma once

#include <functional>

#include "services/ads/AdvertisementManagerEx.h"

namespace Korvel::Merge {

/// The game's manager, with the mediation provider.
Ref<AdvertisementManagerEx> BuildAdvertisementManager(Node& parent);
/// The test provider and its three overlays.
void RegisterAdvertTemplates();

/// For the admin popup. It does nothing unless the installed provider is the mediation one.
void ShowMediationTestSuite();

/// What the mediation stand-in shows in place of a video: a card that ends by itself, or is closed unwatched.
void ShowAdvertCard(std::function<void(bool wasWatched)> ended);

} // namespace Korvel::Merge
