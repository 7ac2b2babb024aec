/*
 * Applies the wired attachments to the figure, then those that the UI data holds under the ID.
 */
#include "widgets/characters/AnimAttachmentComponent.h"

#include "data/catalogues/UIDatas.h"
#include "engine/animation/Figure.h"

namespace Korvel::Merge {

void AnimAttachmentComponent::OnStart() {
    BaseComponent::OnStart();
    const auto attach = [this](const OrderedMap<std::string, std::string>& attachments) {
        for (const auto& [slot, attachment] : attachments)
            _wiring.Animation->SetAttachment(slot, attachment);
    };
    // The order decides a slot named in both: "hat" wired as "red" and themed as "blue" ends up
    // blue. An empty or unknown ID leaves the wired set alone.
    attach(_wiring.Attaches);
    if (const auto* themed = _wiring.ID.empty() ? nullptr : UIDataManager::Current().Attaches.Find(_wiring.ID))
        attach(*themed);
}

} // namespace Korvel::Merge
