#pragma once

#include "ui/player/settings/SoundSwitches.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

/// The sound and vibration switches, away from the settings page.
class SettingsPopup : public BasePopup {
public:
    SettingsPopup(Ref<UIButton> closeButton, SoundSwitches switches) : BasePopup(closeButton), _switches(switches) {}

private:
    void OnCreated() override {
        BasePopup::OnCreated();
        _switches.Connect();
    }
    void OnShow() override { _switches.Refresh(); }

    SoundSwitches _switches;
};

} // namespace Korvel::Merge
