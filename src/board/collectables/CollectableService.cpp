/*
 * Holds the service in use, and a dummy that runs through a request without a pause between icons.
 */
#include "board/collectables/CollectableService.h"

#include "engine/core/Statics.h"
#include "framework/services/ServiceSlot.h"

namespace Korvel::Merge {
namespace {

Static<ServiceSlot<ICollectableService, DummyCollectableManager>> slot;

} // namespace

Routine DummyCollectableManager::OnCollect(CollectRequest request) {
    for (int index = 0; index < request.Count; ++index) {
        // Lives for one pass of the loop, so a callback must not keep a reference to it.
        DummyCollectable collectable;
        collectable.Initialize(request.Start, request.End, request.Completed, request.Initialized);
        if (request.Created)
            request.Created(collectable);
    }
    // Ends the routine a frame later, even for a count of zero.
    co_await Wait::NextFrame();
}

ICollectableService& CollectableService::Current() {
    return slot->Current();
}

void CollectableService::Initialize(Ref<ICollectableService> service) {
    slot->Install(service);
}

} // namespace Korvel::Merge
