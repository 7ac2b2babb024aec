/*
 * Keeps the advert manager in a slot backed by the dummy, so Current can be used before
 * Initialize.
 */
#include "framework/adverts/AdvertService.h"

#include "engine/core/Statics.h"
#include "framework/adverts/DummyAdvertisementManager.h"
#include "framework/services/ServiceSlot.h"

namespace Korvel::AdvertService {

namespace {

Static<ServiceSlot<IAdvertisementManager, DummyAdvertisementManager>> slot;

} // namespace

void Initialize(Ref<IAdvertisementManager> service) {
    // Installed before Init, so listeners that Init sets off already find this manager through
    // Current.
    slot->Install(service);
    if (service)
        service->Init();
}

IAdvertisementManager& Current() {
    return slot->Current();
}

} // namespace Korvel::AdvertService
