/*
 * Replays the group's show animation by hiding the group first, and leaves particles that are
 * still playing alone.
 */
#include "widgets/effects/ShakeComponent.h"

#include "engine/animation/Particles.h"
#include "engine/animation/ShowHide.h"

namespace Korvel::Merge {

void ShakeComponent::Execute() {
    if (_particle && !_particle->IsPlaying())
        _particle->Play();
    _group->Hide(true);
    _group->Show();
}

} // namespace Korvel::Merge
