#pragma once

#include "framework/adverts/IAdvertisement.h"

/// The locator of the advert manager.
namespace Korvel::AdvertService {

/// Installs the manager and calls its Init. Null is ignored.
void Initialize(Ref<IAdvertisementManager> service);
IAdvertisementManager& Current();

/// The dummy counts, and it is there from the start.
inline bool IsInitialized() {
    return true;
}

} // namespace Korvel::AdvertService
