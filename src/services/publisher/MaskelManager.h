#pragma once

#include "framework/core/BaseComponent.h"
#include "services/publisher/MaskelConnect.h"

namespace Korvel::Merge {

enum class MaskelEvent { LevelStart, LevelEnd, LevelFail };

/// Owns the connection to the publisher's analytics and measures the time played. The game scene holds it, and it stays
/// for the rest of the run.
class MaskelManager : public BaseComponent {
public:
    explicit MaskelManager(const PublisherSettings& settings);

    /// Null while there is none. A second one destroys itself.
    static Ref<MaskelManager> Instance();
    /// Whole seconds since 1970.
    static std::int64_t CurrentTime();

    /// These two wait a few seconds, so that they can be called while the game is still connecting.
    void SetAbTest(std::string name, std::string variant);
    void SetAttribution(JsonMap data);

    void SendLevelEvent(MaskelEvent event, int levelNo, const std::optional<JsonMap>& props = {});
    void SendEvent(const std::string& name, const JsonValue& value, const std::optional<JsonMap>& props = {});
    void SendAdsRevenueEventStandAlone(const std::string& adUnitId, const AdInfo& adInfo);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { ReportSessionTime(); }

    void ReportSessionTime();
    Routine AfterConnecting(Action report);

    std::shared_ptr<MaskelConnect> _connection;
    std::int64_t _pausedSeconds = 0;
    std::int64_t _lastPauseSeconds = 0;
    std::int64_t _pauseTime = 0;
};

} // namespace Korvel::Merge
