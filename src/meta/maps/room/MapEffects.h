#pragma once

#include "framework/core/BaseComponent.h"

#include <string>

namespace Korvel::Merge {

/// Passes on the events of the MapElement on its node, for sounds and particles, unless the map has silenced them.
class MapElementEventListener : public BaseComponent {
public:
    Event<> OnShow;
    Event<> OnShowComplete;
    Event<> OnHide;
    Event<> OnHideComplete;

    /// One switch for all listeners, which is off while finished quests are restored.
    static bool Enabled();
    static void SetAllEnabled(bool enabled);

private:
    void OnCreated() override;
    void Relay(Event<>& from, const Event<>& to);
};

/// A burst of particles at a piece.
class MapPartParticle : public BaseComponent {
public:
    static constexpr char DefaultName[] = "GlowStars";

    explicit MapPartParticle(std::string name = DefaultName) : _name(std::move(name)) {}

    void Play();

private:
    std::string _name;
};

/// The sounds with which pieces arrive.
class QuestCommandSfxComponent : public BaseComponent {
public:
    void PlayScaleSfx();
    void PlayMeowSfx();
};

} // namespace Korvel::Merge
