#pragma once

#include "data/rules/ConsumerType.h"
#include "engine/core/Ref.h"

namespace Korvel::Engine {
class Component;
}

namespace Korvel::Merge {

/// Finds the popup that helps a player who cannot pay.
class IShortagePrompts {
public:
    virtual ~IShortagePrompts() = default;

    /// The energy, diamond or no-videos popup, prepared but not shown.
    virtual Ref<Component> GetPopup(ConsumerType type, int missingAmount) = 0;
};

namespace ShortagePrompts {

void Initialize(Ref<IShortagePrompts> prompts);
/// Null while no prompts are installed.
Ref<Component> GetPopup(ConsumerType type, int missingAmount);

} // namespace ShortagePrompts

} // namespace Korvel::Merge
