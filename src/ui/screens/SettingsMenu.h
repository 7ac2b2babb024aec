#pragma once

#include "ui/player/settings/SoundSwitches.h"
#include "ui/screens/BaseMenu.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class UIButton;

/// The page with the sound switches, the player's identifier, and the ways to help and to the other settings.
class SettingsMenu : public BaseMenu {
public:
    struct Wiring {
        Ref<Node> Group;
        SoundSwitches Switches;
        Ref<UIButton> InboxButton;
        Ref<UIButton> LanguageButton;
        Ref<UIButton> NotificationsButton;
        Ref<UIButton> HelpButton;
        Ref<UIButton> OtherButton;
        Ref<UIButton> AdminButton;
        Ref<Text> ID;
        Ref<Text> Version;
    };

    explicit SettingsMenu(Wiring wiring) : BaseMenu(wiring.Group), _wiring(wiring) {}

private:
    void OnCreated() override;
    /// Warms the popups that its buttons open, after the page itself (SwipyMenu), in the order in which the player
    /// comes to them: what the page rasterised first serves them as it would have.
    void OnStart() override;

    Wiring _wiring;
};

} // namespace Korvel::Merge
