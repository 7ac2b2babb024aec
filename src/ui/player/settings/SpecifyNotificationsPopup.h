#pragma once

#include <vector>

#include "engine/scene/Templates.h"
#include "ui/player/settings/INotificationPermission.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

class SpecifyNotificationButton;
class SwitchButton;

/// The master switch for notifications, over a switch for each kind.
class SpecifyNotificationsPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<SwitchButton> NotificationsMasterButton;
        Ref<Node> Target;
        Template<SpecifyNotificationButton> Prefab;
    };

    explicit SpecifyNotificationsPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    /// Without one the popup has no rows, and its master switch does nothing.
    void SetPermission(Ref<INotificationPermission> permission) { _permission = permission; }

private:
    void OnShow() override;
    void OnHide() override;
    void OnWarm() override;
    void CreateRows();
    enum class Storing { No, Yes };
    /// Makes the rows if there are none yet and sets them and the master switch from the permission and the settings.
    void SetRows(Storing storing);
    void Permission_NotificationsEnabledChanged(bool isEnabled);

    Wiring _wiring;
    Ref<INotificationPermission> _permission;
    std::vector<Ref<SpecifyNotificationButton>> _spawnedButtons;
    /// The popup is also hidden once as the scene starts, when it has not followed the permission yet.
    bool _hasShown = false;
};

} // namespace Korvel::Merge
