/*
 * Checks the connection on a timer and moves from a notice to a popup as an outage lasts. While
 * the popup is up the timer's checks do nothing, and CheckConnection runs when it has hidden. Once
 * that finds the device online, the timer takes over again.
 */
#include "framework/io/ConnectionChecker.h"

#include "engine/core/TimedCall.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"

namespace Korvel {

bool ConnectionChecker::IsConnect() {
    return Device::IsOnline();
}

void ConnectionChecker::OnStart() {
    TimedCall::Every(*this, _wiring.Cooldown, [this] { UpdateTime(); });
    BaseComponent::OnStart();
}

void ConnectionChecker::UpdateTime() {
    if (_isPaused)
        return;
    if (IsConnect()) {
        // Only a successful timed check resets this, so an outage right after the popup skips the
        // notice.
        _hasNoticedOutage = false;
        RemoveNotice();
    } else if (!std::exchange(_hasNoticedOutage, true)) {
        _notification = _wiring.Notice(Scene::Root());
        _notification->SetPosition({0, WorldUnit});
    } else {
        CheckConnection();
    }
}

void ConnectionChecker::CheckConnection() {
    _isPaused = !IsConnect();
    // The popup says what the notice said, and the notice would lie on it.
    RemoveNotice();
    if (_isPaused)
        _wiring.ShowConnectionLost(WhileAlive(this, &ConnectionChecker::CheckConnection));
}

void ConnectionChecker::RemoveNotice() {
    if (const auto notice = std::exchange(_notification, nullptr))
        notice->Destroy();
}

} // namespace Korvel
