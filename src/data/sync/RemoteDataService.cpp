#include "data/sync/RemoteDataService.h"

#include <charconv>

#include "data/config/BoardJsonCreator.h"
#include "data/events/PlayerEvents.h"
#include "data/events/PlayerEventsData.h"
#include "data/inbox/PlayerMessages.h"
#include "data/items/ItemData.h"
#include "data/network/Comparators.h"
#include "data/network/NetworkManager.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/SettingsData.h"
#include "data/rewards/PendingClaims.h"
#include "data/settings/GameSettingsData.h"
#include "data/settings/Language.h"
#include "data/sync/AccountDetails.h"
#include "data/sync/OfflineEnergy.h"
#include "data/sync/SaveDocument.h"
#include "data/sync/StoredRecords.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/core/Debugger.h"
#include "framework/io/FileSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/time/DateTimeParser.h"
#include "framework/utilities/Utils.h"

namespace Korvel::Merge {

namespace {

/// None: all tables are read in the frame of the answer.
Static<std::optional<std::chrono::microseconds>> tableAllowance;

std::optional<JsonData> TryParse(std::string_view text) {
    try {
        return JsonEditableData(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The inbox's text of an answer, which may be megabytes: "" when it has none, and it throws when it is no text.
std::string_view MessagesOf(const JsonData& answer) {
    const JsonValue* value = answer.BaseData()->Find("Messages");
    if (!value)
        return "";
    const std::string* text = value->As<std::string>();
    if (!text)
        throw JsonError("The messages are no text");
    return *text;
}

/// The player's runs of the events in an answer: none when it has none, and it throws when they are no object.
std::optional<JsonData> EventsOf(const JsonData& answer) {
    if (!answer.ContainsKey("Events"))
        return std::nullopt;
    std::optional<JsonData> events = answer.GetData("Events");
    if (!events)
        throw JsonError("The events are no object");
    return events;
}

/// A part of an answer that cannot be read is logged and left out of this start, and kept under
/// "Malformed.<answer>.<key>"; the next fetch asks for it again.
void LeaveOut(const JsonData& answer, std::string_view name, const std::string& key, const std::exception& error) {
    const std::string backup = fmt::format("{}{}.{}", StoredRecords::BackupPrefix, name, key);
    Log::Warning(fmt::format("The {} of the answer have been set aside as {}, and are left out this time: {}", key,
                             backup, error.what()));
    if (const JsonValue* value = answer.BaseData()->Find(key))
        CacheSystem::DataStorage().Write(backup, value->JSON());
}

const JsonData& DataOf(const NetworkResponse& response) {
    if (!response.Data)
        throw JsonError("The answer is empty");
    return *response.Data;
}

/// The store books a price before it answers, so a purchase that a kill cut short was made if the booking is there.
void JudgePurchases(const PlayerInfo& player) {
    PendingClaims::Judge(ClaimKind::Purchase, [&](const PendingClaim& claim) -> std::optional<bool> {
        if (claim.Keys.size() != 2)
            return false;
        // No number, as for a price that the store could not book, is a purchase never made.
        const std::string& text = claim.Keys[1];
        std::int64_t booked = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), booked);
        return error == std::errc() && end == text.data() + text.size() && player.ValueToDate >= booked;
    });
}

void WriteCustomException(const std::string& title, const Errors& errors, const std::string& language = {}) {
    JsonMap body{{"Title", title}, {"ErrorCode", errors.ErrorCode}, {"Message", errors.Message}};
    if (!language.empty())
        body.Set("Language", language);
    NetworkManager::Current()->WriteServerData("custom_exception", body, {});
}

} // namespace

void RemoteDataService::Initialize() {
    NetworkManager::Initialize();
    // The inbox's list is megabytes for thousands of messages, which are read with the answer where it can be.
    NetworkManager::Current()->ReadAlong(
        "Messages", [](std::string_view text) -> std::shared_ptr<const void> { return PlayerMessages::Read(text); });
    if (NetworkManager::IsConnected())
        NetworkManager::Current()->Authenticated.Subscribe(this, &RemoteDataService::Network_Authenticated);
    else
        NetworkManager::Current()->GuestAuthentication(WhileAlive(this, &RemoteDataService::Network_Authenticated));
}

std::string RemoteDataService::GetJson(Table table) {
    return _datas ? _datas->GetString(EnumName(table)).value_or("") : "";
}

void RemoteDataService::Network_Authenticated(const AuthenticationData& result) {
    NetworkManager::Current()->Authenticated.Unsubscribe(this);
    CoroutineManager::StartCoroutine(Synchronize(result));
}

Routine RemoteDataService::Synchronize(AuthenticationData result) {
    const auto self = KeepAlive();
    Authenticated.Raise(*this, result);
    if (!Admit(result))
        co_return;
    const PlayerInfo& player = *result.PlayerInfo;

    co_await GetDatas();
    _gameSettings->SetTime(result.Now);
    SetGameSettings(_gameSettings);
    if (GetSettings().GetBoolean("Maintenance").value_or(false)) {
        OnMaintenance();
        co_return;
    }
    co_await PrepareUpdate();
    co_await SetDisplayName();
    // The claims that a kill cut short are judged before the records change, and paid once they have.
    PlayerData::Events().JudgeClaims();
    JudgePurchases(player);

    const int stored = Preferences::GetInt(PlayerPrefsKey::DataVersion, -1);
    const bool isGameHeld = stored != -1;
    const bool isDeviceAhead = isGameHeld && !player.IsNewPlayer && IsDeviceAhead(player.DataVersion, stored);
    // The saves of this run make a mark of their own.
    Preferences::DeleteKey(PlayerPrefsKey::SavingTo);
    if (player.IsNewPlayer && isGameHeld) {
        // The backend has lost the player, not the player their game: a new account gets the game that the device
        // holds, and the player is not new. The version is taken first, so that an upload that fails is tried again
        // at the next start.
        PlayerData::Info().IsNewPlayer = false;
        StoredRecords::ForgetMissing();
        Preferences::SetInt(PlayerPrefsKey::DataVersion, static_cast<int>(player.DataVersion));
        co_await Upload();
    } else if (isDeviceAhead) {
        // Taken first, as above. None tells the saves that follow that the backend gives them a version of its choice.
        Preferences::SetInt(PlayerPrefsKey::DataVersion, static_cast<int>(player.DataVersion));
        // The device's records are the newer ones, but one that it is missing would go up as a new player's.
        if (!StoredRecords::Missing().empty()) {
            NetworkManager::Current()->GetAccountDetails(player.PlayerProfileJSON, _internalDatas, ExpectAnswer());
            co_await Answered();
            if (const std::optional<Errors> errors = TakeMissingRecords(*_answer)) {
                OnError("Account Details", *errors);
                co_return;
            }
        }
        co_await Upload();
    } else {
        NetworkManager::Current()->GetAccountDetails(player.PlayerProfileJSON, _internalDatas, ExpectAnswer());
        co_await Answered();
        if (const std::optional<Errors> errors = PrepareAccountDetails(*_answer)) {
            OnError("Account Details", *errors);
            co_return;
        }
        if (stored == -1 && !player.IsNewPlayer)
            NoteRestored(*_answer->Data);
        // Only now, or the start after a failed download would upload stale records over the backend's.
        Preferences::SetInt(PlayerPrefsKey::DataVersion, static_cast<int>(player.DataVersion));
    }

    co_await SetProfileLanguage();
    PendingClaims::PayOwed();
    AddOfflineEnergy(player, *_gameSettings);
    Completed.Raise(*this);
}

bool RemoteDataService::IsDeviceAhead(std::uint32_t version, int stored) {
    if (std::int64_t{version} == stored)
        return true;
    if (version == PlayerInfo::NoDataVersion) {
        Log::Warning("The backend has no data version that it can read, and so no game newer than the device's, which "
                     "is uploaded");
        return true;
    }
    // Versions rise only by saves, the reset and an operator's edit; one that rose no further than the saves that were
    // on their way can bring it is taken for theirs. The backend then holds what the device sent, and the device that
    // and what followed. One that rose further was raised by another device of the account's, a reset or an operator,
    // and holds a newer game.
    if (std::int64_t{version} > stored && std::int64_t{version} <= Preferences::GetInt(PlayerPrefsKey::SavingTo, -1)) {
        Log::Info(fmt::format("The backend's data version {} is that of the saves that were on their way when the game "
                              "last stopped, at {}, and the device's game is uploaded",
                              version, stored));
        return true;
    }
    return false;
}

bool RemoteDataService::Admit(const AuthenticationData& result) {
    if (result.HasErrors()) {
        if (result.Errors->IsBanned)
            OnBanned();
        else
            OnError("Authenticate", *result.Errors);
        return false;
    }

    PlayerData::SetInfo(result.PlayerInfo);
    if (result.PlayerInfo->IsMaintenance)
        OnUserMaintenance();
    else if (result.PlayerInfo->ForceDeleted)
        OnNeedDeleted();
    else
        return true;
    return false;
}

Routine RemoteDataService::GetDatas() {
    const PlayerInfo& player = PlayerData::Info();
    NetworkManager::Current()->GetDatas(player.Segments, player.Purchases.value_or(""), ExpectAnswer());
    co_await Answered();
    if (TakeDatas(_answer->Data)) {
        co_await RepairTablesInTurn();
        CacheSystem::DataStorage().Write(PlayerPrefsKey::PFDatas, _answer->Data->JSON());
    } else {
        SetCacheDatas();
    }
}

bool RemoteDataService::TrySetDatas(const std::optional<JsonData>& answer) {
    if (!TakeDatas(answer))
        return false;
    RepairTables();
    return true;
}

bool RemoteDataService::TakeDatas(const std::optional<JsonData>& answer) {
    const std::optional<JsonData> title = answer ? answer->GetData("Title") : std::nullopt;
    if (!title)
        return false;
    try {
        _gameSettings =
            CacheSystem::Serializer().Deserialize<GameSettingsData>(title->GetString("GameSettings").value_or(""));
    } catch (const std::exception& error) {
        Debugger::LogError(fmt::format("GameSettings: {}", error.what()));
        return false;
    }
    _datas.emplace(*title);
    // What was read is of the texts before, and the check that follows reads these.
    ForgetTables();
    _internalDatas = answer->GetData("InternalTitle").value_or(JsonData()).JSON();
    return _gameSettings != nullptr;
}

void RemoteDataService::SetTableAllowance(std::optional<std::chrono::microseconds> perFrame) {
    *tableAllowance = perFrame;
}

void RemoteDataService::RepairTables() {
    // A table may fail for another's sake, as the board does for the defaults, so a second pass tries again.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Table table : EnumValues<Table>())
            RepairTable(table);
    }
    // The board's entry is the player's board later on, which must not find the table's in memory. The others are
    // kept as they were read, where each was parsed a second time in the frame that first used it.
    ForgetBoard();
}

Routine RemoteDataService::RepairTablesInTurn() {
    using namespace std::chrono;
    const std::optional<microseconds> allowance = *tableAllowance;
    auto deadline = steady_clock::now() + allowance.value_or(microseconds{0});
    for (int pass = 0; pass < 2; ++pass) {
        for (const Table table : EnumValues<Table>()) {
            if (allowance && steady_clock::now() >= deadline) {
                co_await Wait::NextFrame();
                deadline = steady_clock::now() + *allowance;
            }
            RepairTable(table);
        }
    }
    ForgetBoard();
}

void RemoteDataService::RepairTable(Table table) {
    std::string fault;
    try {
        // A table that is left out is meant to be empty, but one that is no text is damaged.
        if (_datas->ContainsKey(EnumName(table)) && GetJson(table).empty())
            fault = fmt::format("Table {}: it is no text", EnumName(table));
        else
            ReadTable(table);
    } catch (const std::exception& error) {
        fault = error.what();
    }
    if (fault.empty())
        return;
    Log::Warning(fault + "; the shipped table stands in for it");
    _datas->AddString(EnumName(table), ReadShippedTable(table));
    ForgetTables();
}

void RemoteDataService::SetCacheDatas() {
    if (!TrySetDatas(TryParse(CacheSystem::DataStorage().Read(PlayerPrefsKey::PFDatas))) &&
        !TrySetDatas(TryParse(FileSystem::ReadAllText("assets://Datas.json"))))
        throw AssetError("The asset Datas.json is malformed");
}

Routine RemoteDataService::PrepareUpdate() {
    const std::optional<JsonData> update = GetSettings().GetData("Update").value_or(JsonData()).GetData("Android");
    if (!update)
        co_return;

    _isResumed = false;
    if (PlayerData::Info().ForceUpdated)
        OnNeedUpdated(true);
    else if (Comparators::IsApplicationVersion("<", update->GetString("Version").value_or("")))
        OnNeedUpdated(update->GetBoolean("Mandatory").value_or(false));
    else
        co_return;
    co_await Wait::Until([this] { return _isResumed; });
}

Routine RemoteDataService::SetDisplayName() {
    PlayerProfile& profile = PlayerData::Info().Profile;
    if (!profile.DisplayName().empty())
        co_return;
    profile.SetDisplayName(Utils::GetRandomDisplayName());
    NetworkManager::Current()->ChangeDisplayName(profile.DisplayName(), ExpectAnswer());
    co_await Answered();
}

Routine RemoteDataService::SetProfileLanguage() {
    std::string language = PlayerData::Settings().Language().value_or("");
    if (language.empty()) {
        language = PlayerData::Info().Language.value_or(Localization::GetActiveLanguageCode());
        PlayerData::Settings().SetLanguage(language);
    }
    PlayerData::Info().Language = language;

    NetworkManager::Current()->SetProfileLanguage(language, ExpectAnswer());
    co_await Answered();
    OnProfileLanguageChanged(language);
    if (_answer->HasErrors())
        WriteCustomException("Language", *_answer->Errors, Localization::GetActiveLanguageCode());
}

std::optional<Errors> RemoteDataService::PrepareAccountDetails(const NetworkResponse& response) {
    if (response.HasErrors())
        return response.Errors;

    std::optional<AccountDetails> details;
    std::string board;
    try {
        details.emplace(DataOf(response));
        GetEvents();
        board = DownloadedBoard(*response.Data);
    } catch (const std::exception& error) {
        return Errors{.Message = error.what()};
    }

    details->Apply();
    StoredRecords::ForgetMissing();
    PrepareEventsAndMessages(response, "Download");
    _datas->AddString("Board", board);
    PlayerData::Board().SetJSON(GetBoard());
    _baseline = SaveDocument::GetSaveData(false);
    return std::nullopt;
}

std::optional<Errors> RemoteDataService::TakeMissingRecords(const NetworkResponse& response) {
    if (response.HasErrors())
        return response.Errors;

    const std::vector<std::string>& missing = StoredRecords::Missing();
    const bool isBoardMissing = std::ranges::count(missing, CacheSystem::GetKey<BoardPlayerData>()) > 0;
    std::optional<AccountDetails> details;
    std::string board;
    try {
        details.emplace(DataOf(response), missing);
        if (isBoardMissing)
            board = DownloadedBoard(*response.Data);
    } catch (const std::exception& error) {
        return Errors{.Message = error.what()};
    }

    details->Apply();
    if (isBoardMissing) {
        _datas->AddString("Board", board);
        PlayerData::Board().SetJSON(GetBoard());
    }
    StoredRecords::ForgetMissing();
    return std::nullopt;
}

void RemoteDataService::NoteRestored(const JsonData& answer) {
    // Only a save gives the backend a board or a time of saving; a player who has never saved has nothing to be told.
    if (!answer.ContainsKey("Board") && !answer.ContainsKey(SaveDocument::Time))
        return;
    std::string time;
    try {
        if (const std::optional<DateTime> saved = answer.GetDate(SaveDocument::Time))
            time = DateTimeParser::To(*saved);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The time of the backend's save is no date: {}", error.what()));
    }
    Preferences::SetString(PlayerPrefsKey::RestoredSave, time);
    // The player saw the intro on the device that made the save.
    Preferences::SetInt(PlayerPrefsKey::IntroCompleted, 1);
}

std::string RemoteDataService::DownloadedBoard(const JsonData& answer) {
    std::string board = GetJson(Table::Board);
    if (!answer.ContainsKey("Board")) {
        CheckBoard(board, false);
        return board;
    }
    try {
        const std::optional<std::string> text = answer.GetString("Board");
        if (!text || text->empty())
            throw JsonError("It is no text, or an empty one");
        CheckBoard(*text, true);
        return *text;
    } catch (const std::exception& error) {
        AccountDetails::SetAside(answer, "Board", error);
    }
    if (CacheSystem::HasData<BoardPlayerData>() && !PlayerData::Board().JSON().empty())
        board = PlayerData::Board().JSON();
    CheckBoard(board, false);
    return board;
}

void RemoteDataService::CheckBoard(const std::string& board, bool isStrict) {
    StoredRecords::CheckBoard(board);
    const auto cells = CacheSystem::Serializer().Deserialize<BoardPlayerData::Cells>(
        BoardJsonCreator::Create(board, GetDefaults().get(), [](const std::string&, const std::string&) {}));
    if (!isStrict)
        return;
    // The start drops a cell that does not read, but a download that holds one is damaged, and the device's board is
    // the better one. A null cell is an empty one.
    const JsonEditableData object(board);
    for (const std::string& cell : object.Keys()) {
        if (object.BaseData()->Find(cell)->IsNull())
            continue;
        const auto found = cells ? cells->Find(cell) : nullptr;
        if (!found || !*found || (*found)->ID.empty())
            throw JsonError(fmt::format("The cell {} holds no item", cell));
    }
}

std::optional<Errors> RemoteDataService::PrepareEventsAndMessages(const NetworkResponse& response) {
    if (response.HasErrors())
        return response.Errors;
    if (!response.Data)
        return Errors{.Message = "The answer is empty"};
    PrepareEventsAndMessages(response, "EventsAndMessages");
    return std::nullopt;
}

void RemoteDataService::PrepareEventsAndMessages(const NetworkResponse& response, std::string_view name) {
    const JsonData& answer = *response.Data;
    try {
        PlayerData::Events().Initialize(EventsOf(answer), GetEvents());
    } catch (const std::exception& error) {
        // Not knowing the runs is no sign that they have ended: the device's record keeps what the player gathered.
        LeaveOut(answer, name, "Events", error);
        if (!UseStoredEvents())
            PlayerData::Events().Initialize(std::nullopt, GetEvents());
    }

    try {
        // Only a list that can be read is kept.
        const std::string_view messages = MessagesOf(answer);
        const auto read = response.MemberReadings.find("Messages");
        PlayerData::Messages().Initialize(messages,
                                          read == response.MemberReadings.end()
                                              ? nullptr
                                              : static_cast<const PlayerMessages::Reading*>(read->second.get()));
        // Without the megabytes of a title or a body that nothing shows.
        if (!messages.empty())
            CacheSystem::DataStorage().Write(PlayerPrefsKey::PFMessages, PlayerData::Messages().KeptText());
        PlayerData::Messages().SettleClaims();
    } catch (const std::exception& error) {
        // An inbox that cannot be read tells nothing of the claims that a kill cut short: they wait for the next fetch.
        LeaveOut(answer, name, "Messages", error);
        PlayerData::Messages().Initialize("");
    }
}

bool RemoteDataService::UseStoredEvents() {
    if (!CacheSystem::HasData<PlayerEventsData>())
        return false;
    PlayerData::Events().Initialize(JsonEditableData(PlayerData::Events().JSON()), GetEvents());
    return true;
}

void RemoteDataService::UseStoredEventsAndMessages() {
    UseStoredEvents();
    StoredRecords::SetAsideIfMalformed(PlayerPrefsKey::PFMessages,
                                       [](const std::string& text) { PlayerData::Messages().Initialize(text); });
}

void RemoteDataService::Reset(ResetCallback callback) {
    // A save that followed the reset would bring the old game back, or put a blank one in place of the new.
    _isSavingStopped = true;

    const auto onSuccess = [this, callback](Action next) {
        return WhileAlive(this, [this, callback, next](const NetworkResponse& response) {
            if (!response.HasErrors())
                return next();
            _isSavingStopped = false;
            OnError("Reset", *response.Errors);
            if (callback)
                callback(&*response.Errors);
        });
    };
    const NetworkCallback wiped = onSuccess([this, callback] { FinishReset(callback); });
    NetworkManager::Current()->ResetInitial(onSuccess([wiped] { NetworkManager::Current()->Reset(wiped); }));
}

void RemoteDataService::FinishReset(ResetCallback callback) {
    const NetworkCallback avatarCleared = WhileAlive(this, [this, callback](const NetworkResponse&) {
        _datas.reset();
        SerializeDataService::Reset(callback);
    });
    NetworkManager::Current()->ChangeDisplayName(
        Utils::GetRandomDisplayName(),
        [avatarCleared](const NetworkResponse&) { NetworkManager::Current()->UpdateAvatarUrl("", avatarCleared); });
}

void RemoteDataService::OnError(const std::string& title, const Errors& errors) {
    WriteCustomException(title, errors);
    SerializeDataService::OnError(title, errors);
}

NetworkCallback RemoteDataService::ExpectAnswer() {
    _answer.reset();
    return WhileAlive(this, [this](const NetworkResponse& response) { _answer = response; });
}

Wait RemoteDataService::Answered() {
    return Wait::Until([this] { return _answer.has_value(); });
}

} // namespace Korvel::Merge
