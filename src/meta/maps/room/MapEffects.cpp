/*
 * Connects the animation of map pieces to effects: a listener re-raises the show and hide events
 * of the MapElement on its node, and the other components play a particle effect or a sound when
 * called. One static switch mutes the listeners together.
 */
#include "meta/maps/room/MapEffects.h"

#include "engine/core/Statics.h"
#include "framework/audio/AudioService.h"
#include "meta/maps/room/MapElement.h"
#include "widgets/effects/ParticleManager.h"

namespace Korvel::Merge {
namespace {

Static<bool> areListenersEnabled;

} // namespace

bool MapElementEventListener::Enabled() {
    return *areListenersEnabled;
}

void MapElementEventListener::SetAllEnabled(bool enabled) {
    *areListenersEnabled = enabled;
}

void MapElementEventListener::OnCreated() {
    // The node must already hold a MapElement, as its events are used straight away.
    const Ref<MapElement> element = GetNode().Get<MapElement>();
    Relay(element->ShowStarted, OnShow);
    Relay(element->ShowCompleted, OnShowComplete);
    Relay(element->HideStarted, OnHide);
    Relay(element->HideCompleted, OnHideComplete);
}

// The switch is read at each event, not on subscribing, so flipping it also affects existing
// listeners. The target is captured by reference and must therefore be a member of this listener.
void MapElementEventListener::Relay(Event<>& from, const Event<>& to) {
    from.Subscribe(this, [&to] {
        if (Enabled())
            to.Raise();
    });
}

void MapPartParticle::Play() {
    ParticleManager::Create(_name, GetNode().Position());
}

void QuestCommandSfxComponent::PlayScaleSfx() {
    AudioService::Current().PlayOneShot("MapCommand");
}

void QuestCommandSfxComponent::PlayMeowSfx() {
    AudioService::Current().PlayOneShot("CatMeow");
}

} // namespace Korvel::Merge
