/*
 * Fills in the settings page and ties its buttons to popups, each looked up again at the click.
 * OnCreated sets the texts, switches and handlers, and OnStart has the popups of the ordinary
 * buttons prepared ahead. The help button goes to MailSender instead and records the mail.
 */
#include "ui/screens/SettingsMenu.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "ui/player/admin/AdminPopup.h"
#include "ui/player/inbox/InboxPopup.h"
#include "ui/player/settings/LanguagePopup.h"
#include "ui/player/settings/OtherPopup.h"
#include "ui/player/settings/SpecifyNotificationsPopup.h"
#include "ui/player/support/MailSender.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

template <class Popup>
void ShowPopup() {
    PopupService::GetPopup<Popup>()->Show();
}

template <class... Popups>
void WarmAhead() {
    // A braced list evaluates its elements from left to right, so the popups are warmed in the
    // order of the template arguments. One that is null is skipped.
    for (const Ref<BasePopup>& popup : {PopupService::GetPopup<Popups>().template As<BasePopup>()...}) {
        if (popup)
            popup->WarmAhead();
    }
}

} // namespace

void SettingsMenu::OnCreated() {
    BaseMenu::OnCreated();
    _wiring.ID->SetText(PlayerData::Info().ID);
    _wiring.Version->SetText(std::string(Application::Version()));
    _wiring.Switches.Refresh();
    _wiring.Switches.Connect();

    _wiring.InboxButton->Click.Subscribe(ShowPopup<InboxPopup>);
    _wiring.LanguageButton->Click.Subscribe(ShowPopup<LanguagePopup>);
    _wiring.NotificationsButton->Click.Subscribe(ShowPopup<SpecifyNotificationsPopup>);
    _wiring.OtherButton->Click.Subscribe(ShowPopup<OtherPopup>);
    _wiring.HelpButton->Click.Subscribe([] {
        MailSender::Send("Support");
        AnalyticsTracker::Current().OnSentMail();
    });

    // The flag is read here, at creation; for anyone but an admin the button is hidden and gets no
    // handler.
    _wiring.AdminButton->GetNode().SetActive(PlayerData::Info().IsAdmin);
    if (PlayerData::Info().IsAdmin)
        _wiring.AdminButton->Click.Subscribe(ShowPopup<AdminPopup>);
}

void SettingsMenu::OnStart() {
    BaseMenu::OnStart();
    WarmAhead<InboxPopup, LanguagePopup, SpecifyNotificationsPopup, OtherPopup>();
}

} // namespace Korvel::Merge
