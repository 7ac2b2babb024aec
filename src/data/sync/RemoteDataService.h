#pragma once

#include <chrono>
#include <optional>

#include "data/config/SerializeDataService.h"
#include "data/network/AuthenticationData.h"
#include "engine/core/Routine.h"
#include "framework/json/JsonEditableData.h"

namespace Korvel::Merge {

class GameSettingsData;

/// The configuration source that talks to the backend. At start-up it signs in, fetches the tables and brings the
/// device's records and the backend's copy into line; after that it saves what changes. Hold it by std::shared_ptr.
class RemoteDataService : public SerializeDataService {
public:
    /// Raised first, with a good result or a bad one.
    Event<RemoteDataService&, const AuthenticationData&> Authenticated;
    /// Raised once, unless the start-up ends in one of the base's outcomes.
    Event<RemoteDataService&> Completed;

    /// Begins the start-up, which needs a NetworkManager, a routine host, and stored records that have been repaired.
    void Initialize();
    /// Goes on after NeedUpdated, when the player has skipped the update.
    void Resume() { _isResumed = true; }

    /// What a frame may spend on reading the tables that the backend sent, each of which is read once to see that the
    /// game can use it: some 10 ms for all of them. The frames go on meanwhile, and sign-in waits for the last. Without
    /// an allowance they are all read in the frame of the answer.
    static void SetTableAllowance(std::optional<std::chrono::microseconds> perFrame);

    bool IsInitialized() const override { return _datas.has_value(); }
    std::string GetJson(Table table) override;

    /// Wipes the account. If that fails the callback is told why and all is as before; otherwise nothing more is saved
    /// in this run.
    void Reset(ResetCallback callback = {}) override;

protected:
    /// Sends the keys that differ from what the backend is known to have.
    void OnSaved(DateTime time, SaveCallback callback) override;
    void OnError(const std::string& title, const Errors& errors) override;

private:
    void Network_Authenticated(const AuthenticationData& result);
    Routine Synchronize(AuthenticationData result);
    bool Admit(const AuthenticationData& result);
    /// Whether the device, which holds a game at the version `stored`, holds one as new as the backend's at `version`.
    static bool IsDeviceAhead(std::uint32_t version, int stored);
    /// Keeps the mark of the saves on their way, under PlayerPrefsKey::SavingTo, or takes it away when there are none.
    void MarkSavesOnTheirWay() const;

    Routine GetDatas();
    /// Takes the title's tables and settings from an answer, and puts right those that the game cannot use.
    bool TrySetDatas(const std::optional<JsonData>& answer);
    /// The same, leaving the tables as they came.
    bool TakeDatas(const std::optional<JsonData>& answer);
    /// Puts the shipped table in the place of each that the game cannot use, and logs it.
    void RepairTables();
    /// The same over as many frames as the allowance asks.
    Routine RepairTablesInTurn();
    void RepairTable(Table table);
    void SetCacheDatas();
    Routine PrepareUpdate();
    Routine SetDisplayName();
    Routine SetProfileLanguage();

    /// These two give the errors if the answer has any or is malformed, and have then changed nothing.
    std::optional<Errors> PrepareAccountDetails(const NetworkResponse& response);
    std::optional<Errors> PrepareEventsAndMessages(const NetworkResponse& response);
    /// The events or the inbox of the answer named `name` that cannot be read are left out of this start, and logged.
    /// The response must have data.
    void PrepareEventsAndMessages(const NetworkResponse& response, std::string_view name);
    /// Takes the backend's copy of each record that the device is missing, and leaves every other record as it is.
    std::optional<Errors> TakeMissingRecords(const NetworkResponse& response);
    /// Notes that the device, which held no game, has been given the backend's save, if the backend held one.
    static void NoteRestored(const JsonData& answer);
    /// The answer's board, or the title's when it has none. One that cannot be read is set aside for the device's.
    std::string DownloadedBoard(const JsonData& answer);
    /// Throws for a board that the game would fail on; with `isStrict`, for one of which any cell holds no item too.
    void CheckBoard(const std::string& board, bool isStrict);
    /// The player events from the device's record of them, when it has one.
    bool UseStoredEvents();
    void UseStoredEventsAndMessages();

    Routine Upload();
    Routine SaveStatistics(std::vector<JsonData>& failed);
    Routine SaveData(JsonData part, std::vector<JsonData>& failed);
    void Send(const JsonData& document, NetworkCallback callback);
    JsonEditableData GetChangedData(const JsonData& document) const;
    void MarkUnsent(const JsonData& document);

    void FinishReset(ResetCallback callback);

    /// The start-up makes one call at a time: it passes this as the callback, and then waits until Answered.
    NetworkCallback ExpectAnswer();
    Wait Answered();

    std::shared_ptr<GameSettingsData> _gameSettings;
    /// The text of each table, by its key.
    std::optional<JsonEditableData> _datas;
    std::string _internalDatas;
    /// The save document as the backend is known to have it.
    JsonEditableData _baseline;
    std::optional<NetworkResponse> _answer;
    int _savesOnTheirWay = 0;
    bool _isResumed = false;
    bool _isSavingStopped = false;
};

} // namespace Korvel::Merge
