/*
 * Carries three settings to their switches and back; the first two are stored as mutes, so both
 * directions invert them, while vibration is passed as it is.
 */
#include "ui/player/settings/SoundSwitches.h"

#include "data/player/PlayerData.h"
#include "data/player/SettingsData.h"
#include "widgets/buttons/SwitchButton.h"

namespace Korvel::Merge {

// The handlers capture nothing, so they do not depend on this object, which SettingsPopup holds as
// a copy. Turning MusicButton on calls SetMuteMaster(false).
void SoundSwitches::Connect() const {
    MusicButton->Changed.Subscribe([](SwitchButton&, bool isOn) { PlayerData::Settings().SetMuteMaster(!isOn); });
    SfxButton->Changed.Subscribe([](SwitchButton&, bool isOn) { PlayerData::Settings().SetMuteSfx(!isOn); });
    VibrationButton->Changed.Subscribe([](SwitchButton&, bool isOn) { PlayerData::Settings().SetVibration(isOn); });
}

void SoundSwitches::Refresh() const {
    const SettingsData& settings = PlayerData::Settings();
    MusicButton->SetOn(!settings.MuteMaster());
    SfxButton->SetOn(!settings.MuteSfx());
    VibrationButton->SetOn(settings.Vibration());
}

} // namespace Korvel::Merge
