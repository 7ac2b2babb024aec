/*
 * Shows a price on a badge and charges it while the badge is unlocked. The lock has no field of
 * its own: it is the active state of the badge's node, which SetLocked writes and Locked reads.
 */
#include "board/prices/ConsumerComponent.h"

#include "engine/scene/Node.h"
#include "widgets/popups/IPopup.h"
#include "widgets/tweeners/TweenerComponent.h"

namespace Korvel::Merge {

void ConsumerComponent::Initialize(bool locked, std::shared_ptr<Consumer> consumer) {
    // A missing price becomes the free one. Execute and GetPopup use _consumer without a null
    // check, so this method must have run before them.
    _consumer = consumer ? std::move(consumer) : Consumer::GetConsumer(ConsumerType::Free);
    _wiring.Badge->Play();
    SetLocked(locked);
    _wiring.Icon->SetSprite(_consumer->GetIcon());
    _wiring.Plate->SetActive(_consumer->Type() != ConsumerType::Free);
}

bool ConsumerComponent::Locked() const {
    return !_wiring.Badge->GetNode().IsActive();
}

void ConsumerComponent::SetLocked(bool locked) {
    _wiring.Badge->GetNode().SetActive(!locked);
    _wiring.Particle->SetActive(!locked);
}

void ConsumerComponent::Execute(Consumer::Success success, Action failed) {
    if (IsAvailable())
        _consumer->Execute(std::move(success), std::move(failed));
}

void ConsumerComponent::ShowPopup() const {
    if (const Ref<IPopup> popup = GetPopup().As<IPopup>())
        popup->Show();
}

} // namespace Korvel::Merge
