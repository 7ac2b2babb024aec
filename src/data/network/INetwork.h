#pragma once

#include <string>
#include <vector>

#include "data/network/AuthenticationData.h"
#include "data/network/LeaderboardItemData.h"
#include "engine/core/Event.h"

namespace Korvel::Merge {

struct TelemetryEvent;

/// What the build's choice of backend says about the build.
class INetworkSettings {
public:
    virtual ~INetworkSettings() = default;
    virtual bool PreviewBuild() const = 0;
};

/// All that the game asks of its backend. A call answers once, on a later frame, and never throws a failure of the
/// backend. A callback whose owner may be gone by then is wrapped in WhileAlive.
class INetwork {
public:
    using TextCallback = TypedNetworkCallback<std::string>;
    using LeaderboardCallback = TypedNetworkCallback<std::vector<LeaderboardItemData>>;

    virtual ~INetwork() = default;

    /// Raised when a sign-in that Initialize began has ended.
    Event<const AuthenticationData&> Authenticated;

    /// Whether this device has ever signed in. It says nothing about being online.
    virtual bool IsConnected() const = 0;
    virtual const INetworkSettings& GetSettings() const = 0;
    /// Signs in if the device has done so before.
    virtual void Initialize() = 0;
    virtual void GuestAuthentication(AuthenticationCallback callback) = 0;
    /// Has `reader` read the member `member` of an answer, where it is a text, with the answer itself, where that is
    /// read away from the game's thread: as the backend's client does when it works on a thread of its own.
    virtual void ReadAlong(std::string member, MemberReader reader) = 0;

    virtual void GetTasks(TextCallback callback) = 0;
    virtual void GetMaps(TextCallback callback) = 0;
    virtual void GetBoard(TextCallback callback) = 0;
    virtual void GetCooldowns(TextCallback callback) = 0;
    virtual void GetDefaults(TextCallback callback) = 0;
    virtual void GetLevelRewards(TextCallback callback) = 0;
    virtual void GetMergeRewards(TextCallback callback) = 0;
    virtual void GetLevelRamp(TextCallback callback) = 0;
    virtual void GetDatas(const std::string& segments, const std::string& purchases, NetworkCallback callback) = 0;

    virtual void GetAccountDetails(const std::string& playerProfileJSON, const std::string& internalDataJSON,
                                   NetworkCallback callback) = 0;
    virtual void GetEventsAndMessages(const std::string& playerProfileJSON, const std::string& internalDataJSON,
                                      NetworkCallback callback) = 0;
    /// The first and the second step of an account's reset.
    virtual void ResetInitial(NetworkCallback callback) = 0;
    virtual void Reset(NetworkCallback callback) = 0;
    /// Stores the keys that the document has and leaves the others.
    virtual void Save(const JsonData& data, const std::string& countryCode, NetworkCallback callback) = 0;
    virtual void SavePlayerAttribution(const std::string& network, const JsonMap& datas, NetworkCallback callback) = 0;

    virtual void SetProfileLanguage(const std::string& code, NetworkCallback callback) = 0;
    virtual void ChangeDisplayName(const std::string& displayName, NetworkCallback callback) = 0;
    virtual void UpdateAvatarUrl(const std::string& avatar, NetworkCallback callback) = 0;
    virtual void RegisterPushNotification(const std::string& token, NetworkCallback callback) = 0;

    /// Writes a player event. Without a good sign-in it is dropped and never answered.
    virtual void WriteServerData(const std::string& functionName, const JsonMap& datas, NetworkCallback callback) = 0;
    virtual void WriteTelemetryEvent(const TelemetryEvent& telemetry) = 0;

    virtual void GetMessages(TextCallback callback) = 0;
    virtual void ClaimMessage(const std::string& id, NetworkCallback callback) = 0;
    virtual void ReadMessage(const std::string& id, NetworkCallback callback) = 0;
    virtual void ReadAndClaimAllMessages(const std::vector<std::string>& ids, NetworkCallback callback) = 0;
    virtual void ClaimEvents(const std::string& json, NetworkCallback callback) = 0;

    virtual void GetLeaderboard(const std::string& name, int start, int max, LeaderboardCallback callback) = 0;
    virtual void GetLeaderboardAroundUser(const std::string& name, int max, LeaderboardCallback callback) = 0;
};

} // namespace Korvel::Merge
