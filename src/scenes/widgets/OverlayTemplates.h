#pragma once

#include "scenes/theme/Theme.h"
#include "widgets/buttons/SkipButton.h"
#include "widgets/effects/ParticleManager.h"
#include "widgets/overlays/Alert.h"
#include "widgets/overlays/Fade.h"
#include "widgets/overlays/Loading.h"

namespace Korvel::Merge {

/// The overlays lie in tree order: the scene chooses their parents and sorting orders.
Ref<Loading> BuildLoading(Node& parent);
Ref<Fade> BuildFade(Node& parent);
/// For AlertService::Initialize.
Ref<UI::Alert> BuildAlert(Node& parent);
/// In the top right corner, inactive until a Skippable begins.
Ref<SkipButton> BuildSkipButton(Node& parent);
/// With the effects "Merge", "BoardPoof", "BubbleExplode", "IceBreak", "GlowStars" and "Confetti".
Ref<ParticleManager> BuildParticleManager(Node& parent);

} // namespace Korvel::Merge
