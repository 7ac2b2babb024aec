/*
 * Keeps at most one language switch selected, and stores a code only when a switch other than the
 * selected one is turned on.
 */
#include "ui/player/settings/LanguagePopup.h"

#include "data/player/PlayerData.h"
#include "data/player/SettingsData.h"
#include "widgets/buttons/SwitchButton.h"

namespace Korvel::Merge {

void LanguagePopup::OnCreated() {
    BasePopup::OnCreated();
    for (const auto& entry : _buttons) {
        entry.second->Changed.Subscribe(this, [this, code = entry.first](SwitchButton& button, bool isOn) {
            if (!isOn || _selectedButton == &button)
                return;
            Select(button);
            PlayerData::Settings().SetLanguage(code);
        });
    }
}

void LanguagePopup::OnShow() {
    Select(_buttons.Get(PlayerData::Settings().Language().value_or("")));
}

void LanguagePopup::Select(Ref<SwitchButton> button) {
    if (_selectedButton)
        _selectedButton->SetOn(false);
    // Set before SetOn, so that a Changed event raised by it would find this button already
    // selected and store nothing. A null button leaves none selected.
    _selectedButton = button;
    if (button)
        button->SetOn(true);
}

} // namespace Korvel::Merge
