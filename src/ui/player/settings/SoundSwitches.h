#pragma once

#include "engine/core/Ref.h"

namespace Korvel::Merge {

class SwitchButton;

/// The three switches that the settings page and the settings popup have in common.
struct SoundSwitches {
    /// From now on each switch writes its setting.
    void Connect() const;
    /// Sets them as the settings are.
    void Refresh() const;

    Ref<SwitchButton> MusicButton;
    Ref<SwitchButton> SfxButton;
    Ref<SwitchButton> VibrationButton;
};

} // namespace Korvel::Merge
