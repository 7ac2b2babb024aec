#include "board/collectables/CollectableService.h"

#include "engine/core/Statics.h"

namespace Korvel::Merge {
namespace {

Static<Ref<ICollectableService>> installed;
Static<DummyCollectableManager> dummy;

} // namespace

Routine DummyCollectableManager::OnCollect(CollectRequest request) {
    for (int index = 0; index < request.Count; ++index) {
        DummyCollectable collectable;
        collectable.Initialize(request.Start, request.End, request.Completed, request.Initialized);
        if (request.Created)
            request.Created(collectable);
    }
    co_await Wait::NextFrame();
}

ICollectableService& CollectableService::Current() {
    return *installed ? **installed : *dummy;
}

void CollectableService::Initialize(Ref<ICollectableService> service) {
    if (service)
        *installed = service;
}

} // namespace Korvel::Merge
