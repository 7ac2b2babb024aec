/*
 * Rewrites the label on every update, so a replaced cooldown shows at the next one.
 */
#include "framework/components/CooldownComponent.h"

#include "engine/ui/Text.h"

namespace Korvel {

void CooldownComponent::OnUpdate() {
    _text->SetText(_cooldown ? _cooldown->TimeSpan().ToString(_format) : "");
}

} // namespace Korvel
