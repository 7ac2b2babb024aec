#pragma once

#include "scenes/theme/Theme.h"
#include "widgets/counters/ClockComponent.h"
#include "widgets/counters/CounterText.h"
#include "widgets/counters/CronometerComponent.h"
#include "widgets/counters/DotAnimation.h"
#include "widgets/effects/ShakeComponent.h"
#include "widgets/progress/Progress.h"

namespace Korvel::Merge::Theme {

/// A number that counts to its new value.
Ref<CounterText> Counter(Node& parent, std::string name, const Placement& placement, const TextStyle& style = Body(),
                         std::string prefix = {});
/// With an icon over its left end, if one is given.
Ref<SliderProgress> ProgressBar(Node& parent, std::string name, const Placement& placement, Tone tone = Tone::Green,
                                Sprite icon = {});
/// A bar that empties.
Ref<CronometerComponent> CountdownBar(Node& parent, std::string name, const Placement& placement);
/// A clock face that empties.
Ref<CronometerComponent> CountdownClock(Node& parent, std::string name, const Placement& placement);
Ref<ClockComponent> Clock(Node& parent, std::string name, const Placement& placement);
Ref<DotAnimation> WaitingLabel(Node& parent, std::string name, const Placement& placement, std::string key,
                               const TextStyle& style = Outlined());
/// Lets the node flinch and sparkle when a reward lands on it.
Ref<ShakeComponent> Shakeable(Node& node);

} // namespace Korvel::Merge::Theme
