/*
 * Hands out the installed service or else the dummy, and wraps the playing of one conversation in
 * a subscription that ends with the first Completed.
 */
#include "widgets/dialogue/DialogueService.h"

#include "engine/core/Statics.h"

namespace Korvel::Merge {
namespace {

Static<Ref<IDialogueService>> installed;
Static<DummyDialogueService> dummy;

} // namespace

void DialogueService::Initialize(Ref<IDialogueService> service) {
    if (service)
        *installed = service;
}

bool DialogueService::IsInitialized() {
    return static_cast<bool>(*installed);
}

IDialogueService& DialogueService::Current() {
    return *installed ? **installed : *dummy;
}

void DialogueService::Play(const Object& owner, DialogueContent::Handle content,
                           std::function<void(bool skip)> completed) {
    // Looked up once, so that subscribing and unsubscribing reach the same service even if another
    // is installed meanwhile.
    IDialogueService& service = Current();
    service.Completed.Subscribe(&owner, [&service, &owner, completed](Ref<IDialogues>, bool skip) {
        // This comes before the callback, so a Play for the same owner from inside it keeps its
        // new subscription.
        service.Completed.Unsubscribe(&owner);
        completed(skip);
    });
    service.Instantiate(std::move(content));
}

} // namespace Korvel::Merge
