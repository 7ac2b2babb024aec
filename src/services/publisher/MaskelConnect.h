#pragma once

#include "engine/core/Callback.h"
#include "engine/sdk/IObjectStore.h"
#include "framework/json/JsonValue.h"
#include "services/publisher/PublisherSettings.h"

namespace Korvel::Engine {
struct AdInfo;
}

namespace Korvel::Merge {

/// The connection to the publisher's analytics backend: one user for each installation, and one session for each run.
/// A report made before the session exists is dropped, and makes another attempt to connect.
class MaskelConnect : public Object {
public:
    explicit MaskelConnect(PublisherServer server) : _server(std::move(server)) {}

    void Connect();
    bool IsInitialized() const { return _isInitialized; }

    void SendEvent(const std::string& name, const JsonValue& value, const std::optional<JsonMap>& props = {});
    void SendAdsRevenueEventStandAlone(const std::string& adUnitId, const AdInfo& adInfo);
    void UpdateSessionTime(int seconds);
    void SaveAbTests(const std::string& name, const std::string& variant);
    void SaveAttribution(const JsonMap& data);

private:
    void RegisterOrLogin();
    void Store_LoggedIn(const std::optional<IObjectStore::User>& user);
    void UpdateUserMeta();
    void StartSession();

    /// False, after an attempt to connect, unless the session exists.
    bool RequireSession();
    /// Writes what every object says about its user.
    void AddMeta(JsonMap& object) const;
    void SaveNew(const std::string& className, const JsonMap& own);
    void SaveSession();
    /// Saves the user and then brings the session up to date with it.
    void SaveUser(std::string logLine);

    PublisherServer _server;
    bool _isConnecting = false;
    bool _isInitialized = false;

    IObjectStore::User _account;
    std::int64_t _loginTime = 0;
    JsonMap _maskelUser;
    std::string _sessionID;
    JsonMap _maskelSession;
};

} // namespace Korvel::Merge
