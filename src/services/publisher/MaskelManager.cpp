/*
 * Connects to the publisher's analytics at start and passes the game's reports on to that
 * connection. It also keeps count of the seconds spent paused, so that the session time sent on
 * pause and on quit covers only play.
 */
#include "services/publisher/MaskelManager.h"

#include <fmt/format.h>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/core/Debugger.h"
#include "framework/routines/Yielders.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

namespace {

constexpr float ConnectingSeconds = 5;

Static<Ref<MaskelManager>> instance;

} // namespace

MaskelManager::MaskelManager(const PublisherSettings& settings)
    : _connection(std::make_shared<MaskelConnect>(settings.IsDev ? settings.Development : settings.Production)) {}

Ref<MaskelManager> MaskelManager::Instance() {
    return *instance;
}

std::int64_t MaskelManager::CurrentTime() {
    return Time::UtcMilliseconds() / 1000;
}

void MaskelManager::OnCreated() {
    // The first instance keeps the slot. A later one removes only its component, not its node.
    if (*instance) {
        SetEnabled(false);
        return DestroyComponent();
    }
    *instance = this;
    Scene::Current().KeepAcrossLoads(GetNode());
    // Gives the first resume a start to measure from if no pause came before it. From zero, it
    // would count all the seconds since 1970.
    _pauseTime = CurrentTime();
}

void MaskelManager::OnStart() {
    BaseComponent::OnStart();
    _connection->Connect();
}

void MaskelManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        _pauseTime = CurrentTime();
        return ReportSessionTime();
    }
    // A pause at second 1000 and a resume at 1090 add 90 to the total.
    _lastPauseSeconds = CurrentTime() - _pauseTime;
    _pausedSeconds += _lastPauseSeconds;
    Debugger::Log(fmt::format("PLAYTIME TIME ON PAUSE: {}", _pausedSeconds));
}

void MaskelManager::ReportSessionTime() {
    // With 600 seconds of real time and 90 paused, 510 are reported. Without a session nothing is
    // sent, and no connection is attempted.
    if (_connection->IsInitialized())
        _connection->UpdateSessionTime(static_cast<int>(Time::Real() - static_cast<double>(_pausedSeconds)));
}

// The action is taken by value so that it lives in the coroutine across the wait. A reference
// could dangle by then.
Routine MaskelManager::AfterConnecting(Action report) {
    co_await Yielders::Get(ConnectingSeconds);
    report();
}

void MaskelManager::SetAbTest(std::string name, std::string variant) {
    // The bound shared pointer keeps the connection alive until the report runs. The wait is
    // fixed, so SaveAbTests still checks for a session.
    StartRoutine(AfterConnecting(
        std::bind_front(&MaskelConnect::SaveAbTests, _connection, std::move(name), std::move(variant))));
}

void MaskelManager::SetAttribution(JsonMap data) {
    StartRoutine(AfterConnecting(std::bind_front(&MaskelConnect::SaveAttribution, _connection, std::move(data))));
}

void MaskelManager::SendLevelEvent(MaskelEvent event, int levelNo, const std::optional<JsonMap>& props) {
    SendEvent(EnumName(event), levelNo, props);
}

void MaskelManager::SendEvent(const std::string& name, const JsonValue& value, const std::optional<JsonMap>& props) {
    _connection->SendEvent(name, value, props);
}

void MaskelManager::SendAdsRevenueEventStandAlone(const std::string& adUnitId, const AdInfo& adInfo) {
    _connection->SendAdsRevenueEventStandAlone(adUnitId, adInfo);
}

} // namespace Korvel::Merge
