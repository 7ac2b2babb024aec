/*
 * Serves the game's requests to the backend and holds the state that this needs between calls. The
 * getters that take a TextCallback differ only in the function name that they hand to GetText, so
 * one path serves them all. Telemetry goes another way: an event is put into the sender's stored
 * queue, and no callback tells what became of it. The other operations are declared here with a
 * callback by which their result comes back.
 */
#pragma once

#include "data/network/AuthenticationModel.h"
#include "data/network/Network.h"
#include "data/network/TelemetrySender.h"

namespace Korvel::Merge {

class PlayFabNetworkSettings : public INetworkSettings {
public:
    bool PreviewBuild() const override;
};

/// The game's backend client: it turns each operation into one call of the installed IBackendClient.
class PlayFabNetwork : public Network {
public:
    /// The stored identifier of the device, which is taken from the platform the first time.
    static std::string GetDeviceID();

    bool IsConnected() const override;
    // Hands out the member itself, so the reference is good only as long as this network lives.
    const INetworkSettings& GetSettings() const override { return _networkSettings; }
    void Initialize() override;
    void GuestAuthentication(AuthenticationCallback callback) override;
    void ReadAlong(std::string member, MemberReader reader) override;

    // The function is named by text and not by the C++ method: renaming a getter leaves its
    // request as it was, while changing the string asks for something else.
    void GetTasks(TextCallback callback) override { GetText("GetTasks", callback); }
    void GetMaps(TextCallback callback) override { GetText("GetMaps", callback); }
    void GetBoard(TextCallback callback) override { GetText("GetBoard", callback); }
    void GetCooldowns(TextCallback callback) override { GetText("GetCooldowns", callback); }
    void GetDefaults(TextCallback callback) override { GetText("GetDefaults", callback); }
    void GetLevelRewards(TextCallback callback) override { GetText("GetLevelRewards", callback); }
    void GetMergeRewards(TextCallback callback) override { GetText("GetMergeRewards", callback); }
    void GetLevelRamp(TextCallback callback) override { GetText("GetLevelRamp", callback); }
    void GetDatas(const std::string& segments, const std::string& purchases, NetworkCallback callback) override;

    // The strings come by reference and are promised only for the length of the call, whereas the
    // callback comes by value. Whatever the answer needs later has to be copied.
    void GetAccountDetails(const std::string& playerProfileJSON, const std::string& internalDataJSON,
                           NetworkCallback callback) override;
    void GetEventsAndMessages(const std::string& playerProfileJSON, const std::string& internalDataJSON,
                              NetworkCallback callback) override;
    void ResetInitial(NetworkCallback callback) override;
    void Reset(NetworkCallback callback) override;
    void Save(const JsonData& data, const std::string& countryCode, NetworkCallback callback) override;
    void SavePlayerAttribution(const std::string& network, const JsonMap& datas, NetworkCallback callback) override;

    void SetProfileLanguage(const std::string& code, NetworkCallback callback) override;
    void ChangeDisplayName(const std::string& displayName, NetworkCallback callback) override;
    void UpdateAvatarUrl(const std::string& avatar, NetworkCallback callback) override;
    void RegisterPushNotification(const std::string& token, NetworkCallback callback) override;

    void WriteServerData(const std::string& functionName, const JsonMap& datas, NetworkCallback callback) override;
    // A normal return does not mean that the event was delivered. The sender logs an event that
    // cannot be turned into JSON and drops it, without telling the caller.
    void WriteTelemetryEvent(const TelemetryEvent& telemetry) override { _telemetry.Add(telemetry); }

    void GetMessages(TextCallback callback) override { GetText("GetMessages", callback); }
    void ClaimMessage(const std::string& id, NetworkCallback callback) override;
    void ReadMessage(const std::string& id, NetworkCallback callback) override;
    void ReadAndClaimAllMessages(const std::vector<std::string>& ids, NetworkCallback callback) override;
    void ClaimEvents(const std::string& json, NetworkCallback callback) override;

    void GetLeaderboard(const std::string& name, int start, int max, LeaderboardCallback callback) override;
    void GetLeaderboardAroundUser(const std::string& name, int max, LeaderboardCallback callback) override;

private:
    void OnStart() override;
    void UpdateTime();

    void SignedIn(const SignInResult& result, const std::string& deviceId, AuthenticationCallback callback);
    Routine GetPlayerProfile(bool newlyCreated, AuthenticationCallback callback);
    void ApplyProfile(const AuthenticationModel& model);
    // The name is a bare pointer. The getters above pass literals, which live as long as the
    // program; a name built at run time could be gone before a late answer used it.
    void GetText(const char* function, const TextCallback& callback);

    /// The latest sign-in, from the moment it begins.
    std::optional<AuthenticationData> _authentication;
    PlayFabNetworkSettings _networkSettings;
    // Counts the events that are on their way, so the network has to keep to this one sender: a
    // second would not know of the first one's batch.
    TelemetrySender _telemetry;
};

} // namespace Korvel::Merge
