#pragma once

#include "engine/scene/Templates.h"
#include "framework/core/BaseComponent.h"

namespace Korvel {

/// Watches the connection: a small notice at the first failed check, and from the next a popup until it is back.
class ConnectionChecker : public BaseComponent {
public:
    struct Wiring {
        Template<Node> Notice;
        /// Shows the connection-lost popup, and calls back once when that has finished hiding.
        std::function<void(Action hideCompleted)> ShowConnectionLost;
        /// The seconds between checks.
        float Cooldown = 10;
    };
    explicit ConnectionChecker(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// What the device reports. No server is asked.
    static bool IsConnect();

private:
    void OnStart() override;
    void UpdateTime();
    void CheckConnection();
    void RemoveNotice();

    Wiring _wiring;
    Ref<Node> _notification;
    bool _hasNoticedOutage = false;
    /// While the popup is up, it is the closing of the popup that checks again.
    bool _isPaused = false;
};

} // namespace Korvel
