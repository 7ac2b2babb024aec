#include "data/network/PlayFabNetwork.h"

#include <nlohmann/json.hpp>

#include "data/network/GameUtilities.h"
#include "data/network/PlayerPrefsData.h"
#include "data/network/SignInReader.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/TimedCall.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "engine/sdk/Sdk.h"
#include "framework/cache/CacheSystem.h"
#include "framework/io/ConnectionChecker.h"
#include "framework/json/JsonText.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/Codec.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

namespace {

constexpr float EventsInterval = 5;
constexpr float RequestInterval = 3;
constexpr int ProfileAttempts = 10;
constexpr std::string_view PreviewTitleId = "velmora-preview";

IBackendClient& Client() {
    return Sdk::Get<IBackendClient>();
}

std::optional<Errors> GetErrors(const IBackendClient::Failure& failure) {
    if (!failure)
        return std::nullopt;
    return Errors{failure->Code == BackendError::Banned, failure->Code, failure->Message};
}

Errors FunctionErrors(const std::string& stackTrace) {
    return {.Message = R"({"message": ")" + stackTrace + R"("})"};
}

IBackendClient::Done Forward(NetworkCallback callback) {
    return [callback = std::move(callback)](const IBackendClient::Failure& failure) {
        if (callback)
            callback({{GetErrors(failure)}});
    };
}

using MemberReaders = std::map<std::string, MemberReader, std::less<>>;
Static<MemberReaders> memberReaders;

/// An answer read away from the game's thread: its tree, or why it is no JSON, and what its members' readers gave.
struct ReadAnswer {
    Json Tree;
    std::optional<std::string> Error;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> Members;
};

/// Reads the text into the tree of a `Read`, or keeps why it is no JSON, and has `take` take what it needs of the tree.
/// Null where it failed for a reason other than the text's, and the answer reads the text itself.
template <class Read, class Take>
std::shared_ptr<void> ReadTreeAway(const std::string& text, Take take) {
    try {
        auto read = std::make_shared<Read>();
        try {
            read->Tree = text.empty() ? Json() : JsonText::Parse(text);
        } catch (const JsonError& error) {
            read->Error = error.what();
            return read;
        }
        take(*read);
        return read;
    } catch (const std::exception&) {
        return nullptr;
    }
}

/// Touches nothing but the text and the readers, which are the request's own copies.
std::shared_ptr<void> ReadAway(const std::string& text, const MemberReaders& readers) {
    return ReadTreeAway<ReadAnswer>(text, [&readers](ReadAnswer& read) {
        if (!read.Tree.is_object())
            return;
        for (const auto& [member, reader] : readers) {
            if (const auto found = read.Tree.find(member); found != read.Tree.end() && found->is_string())
                read.Members.emplace(member, reader(found->get_ref<const std::string&>()));
        }
    });
}

/// An answer may hold megabytes, as the inbox's text: they are moved out of the tree rather than copied. `read`, if
/// given, is the text read away from the game's thread.
void ReadResult(const std::string& text, NetworkResponse& response, ReadAnswer* readAway) {
    Json tree;
    if (!readAway) {
        tree = text.empty() ? Json() : JsonText::Parse(text);
    } else if (readAway->Error) {
        throw JsonError(*readAway->Error);
    } else {
        tree = std::move(readAway->Tree);
        response.MemberReadings = std::move(readAway->Members);
    }
    if (tree.is_null())
        return;
    if (!tree.is_object()) {
        // Refused, with the reason, as a record refuses what is no object.
        JsonData refused;
        Serialization::Tree::Read(tree, refused);
        return;
    }
    JsonValue read = JsonValue::FromTree(std::move(tree));
    response.Data = JsonData(std::move(**read.As<std::shared_ptr<JsonMap>>()));
}

/// A text answer read away from the game's thread: the text that it is, or its tree where it is something else, or why
/// it is no JSON.
struct ReadText {
    std::optional<std::string> Text;
    Json Tree;
    std::optional<std::string> Error;
};

/// Touches nothing but the text.
std::shared_ptr<void> ReadTextAway(const std::string& text) {
    return ReadTreeAway<ReadText>(text, [](ReadText& read) {
        if (read.Tree.is_string()) {
            read.Text = std::move(read.Tree.get_ref<std::string&>());
            read.Tree = Json();
        }
    });
}

/// The last text answer read in a frame, and what it read as.
struct TextAnswer {
    std::string Text;
    std::string Result;
};
Static<TextAnswer> lastTextAnswer;

/// A text answer, such as the inbox's list, megabytes for thousands of messages. `readAway`, if given, is the text read
/// away from the game's thread, and is moved into the answer; else a poll, which mostly brings the very text that the
/// one before brought, does not read it again.
void ReadResult(const std::string& text, TypedNetworkResponse<std::string>& response, ReadText* readAway) {
    if (readAway) {
        if (readAway->Error)
            throw JsonError(*readAway->Error);
        if (readAway->Text)
            response.Result = std::move(*readAway->Text);
        else
            Serialization::Tree::Read(readAway->Tree, response.Result);
        return;
    }
    if (lastTextAnswer->Text != text) {
        Json tree = text.empty() ? Json() : JsonText::Parse(text);
        if (tree.is_string())
            lastTextAnswer->Result = std::move(tree.get_ref<std::string&>());
        else
            Serialization::Tree::Read(tree, lastTextAnswer->Result);
        lastTextAnswer->Text = text;
    }
    response.Result = lastTextAnswer->Result;
}

/// Reads the members of a record one by one. One that does not fit is left out and logged.
template <class T>
void ReadMembers(const std::string& text, T& result) {
    const auto answer = CacheSystem::Serializer().Deserialize<JsonData>(text);
    for (const auto& [key, value] : *answer->BaseData()) {
        const std::string member = JsonValue(JsonMap{{key, value}}).JSON();
        try {
            T trial;
            CacheSystem::Serializer().Populate(member, trial);
            CacheSystem::Serializer().Populate(member, result);
        } catch (const Serialization::RecordError& error) {
            Log::Warning(fmt::format("An answer has been read without its member {}", error.what()));
        }
    }
}

/// A record whose member does not fit is read without it, so that one bad value costs no more than itself.
template <class T>
void ReadResult(const std::string& text, TypedNetworkResponse<T>& response) {
    try {
        if (const auto result = CacheSystem::Serializer().Deserialize<T>(text))
            response.Result = std::move(*result);
        return;
    } catch (const Serialization::RecordError&) {
        if constexpr (!std::derived_from<T, Record>)
            throw;
    }
    if constexpr (std::derived_from<T, Record>)
        ReadMembers(text, response.Result);
}

/// A list of records is read row by row: one that does not fit, such as a score past 32 bits, is left out and logged,
/// and the others are kept.
template <class T>
requires std::derived_from<T, Record>
void ReadResult(const std::string& text, TypedNetworkResponse<std::vector<T>>& response) {
    const auto rows = CacheSystem::Serializer().Deserialize<JsonList>(text);
    if (!rows)
        return;
    for (std::size_t index = 0; index < rows->size(); ++index) {
        try {
            if (const auto result = CacheSystem::Serializer().Deserialize<T>((*rows)[index].JSON()))
                response.Result.push_back(std::move(*result));
            else
                throw Serialization::RecordError("it is null");
        } catch (const Serialization::RecordError& error) {
            Log::Warning(fmt::format("An answer has been read without its row {}: {}", index + 1, error.what()));
        }
    }
}

/// Calls a function of the backend whose parameters are written already: the text of a JSON object, or empty.
template <class Response>
void ExecuteWritten(const char* function, std::string parameters, std::function<void(const Response&)> callback) {
    const auto answer = [callback](const IBackendClient::Failure& failure, const FunctionResult& result) {
        Response response;
        try {
            if (failure)
                response.Errors = GetErrors(failure);
            else if (result.StackTrace)
                response.Errors = FunctionErrors(*result.StackTrace);
            else if constexpr (std::same_as<Response, NetworkResponse>)
                ReadResult(result.Text, response, static_cast<ReadAnswer*>(result.Read.get()));
            else if constexpr (std::same_as<Response, TypedNetworkResponse<std::string>>)
                ReadResult(result.Text, response, static_cast<ReadText*>(result.Read.get()));
            else
                ReadResult(result.Text, response);
        } catch (const JsonError& error) {
            response.Errors = FunctionErrors(error.what());
        }
        if (callback)
            callback(response);
    };
    FunctionRequest request{function, std::move(parameters), true};
    if constexpr (std::same_as<Response, NetworkResponse>)
        request.Read = [readers = *memberReaders](const std::string& text) { return ReadAway(text, readers); };
    else if constexpr (std::same_as<Response, TypedNetworkResponse<std::string>>)
        request.Read = ReadTextAway;
    Client().ExecuteFunction(std::move(request), answer);
}

template <class Response>
void ExecuteCloudScript(const char* function, const JsonMap& parameters,
                        std::function<void(const Response&)> callback) {
    ExecuteWritten(function, parameters.empty() ? "" : JsonValue(parameters).JSON(), std::move(callback));
}

JsonMap AccountParameters(const std::string& playerProfileJSON, const std::string& internalDataJSON) {
    return {{"Device", Device::UniqueIdentifier()},
            {"PlayerProfileJSON", playerProfileJSON},
            {"InternalDataJSON", internalDataJSON}};
}

void SavePlayerPrefs(const std::string& playerId, const std::string& deviceId) {
    PlayerPrefsData login;
    login.ID = playerId;
    login.DeviceID = deviceId;
    CacheSystem::Save(login);
    CacheSystem::Forget<PlayerPrefsData>();
}

} // namespace

bool PlayFabNetworkSettings::PreviewBuild() const {
    return Client().TitleId() == PreviewTitleId;
}

std::string PlayFabNetwork::GetDeviceID() {
    const std::string id = GameUtilities::GetDeviceID();
    return id.empty() ? GameUtilities::SetRandomDeviceID() : id;
}

bool PlayFabNetwork::IsConnected() const {
    return CacheSystem::HasData<PlayerPrefsData>();
}

void PlayFabNetwork::Initialize() {
    _telemetry.Load();
    if (IsConnected() && CacheSystem::Read<PlayerPrefsData>()->Type == AuthenticationType::Guest)
        GuestAuthentication([this](const AuthenticationData& result) { OnAuthenticated(result); });
}

void PlayFabNetwork::ReadAlong(std::string member, MemberReader reader) {
    (*memberReaders)[std::move(member)] = std::move(reader);
}

void PlayFabNetwork::GuestAuthentication(AuthenticationCallback callback) {
    _authentication.emplace();
    if (!callback)
        callback = [](const AuthenticationData&) {};
    const std::string deviceId = GetDeviceID();
    const auto answer = [this, deviceId, callback](const IBackendClient::Failure& failure, const SignInResult& result) {
        _authentication->Errors = GetErrors(failure);
        if (failure)
            callback(*_authentication);
        else
            SignedIn(result, deviceId, callback);
    };
    Client().SignIn({.DeviceId = deviceId, .CreateAccount = true}, WhileAlive(this, answer));
}

void PlayFabNetwork::SignedIn(const SignInResult& result, const std::string& deviceId,
                              AuthenticationCallback callback) {
    SavePlayerPrefs(result.PlayerId, deviceId);
    _authentication->Now = DateTime::FromUnixMilliseconds(result.SignInTime);
    _authentication->PlayerInfo = ReadPlayerInfo(result);
    StartRoutine(GetPlayerProfile(result.NewlyCreated, std::move(callback)));
}

Routine PlayFabNetwork::GetPlayerProfile(bool newlyCreated, AuthenticationCallback callback) {
    using Response = TypedNetworkResponse<AuthenticationModel>;
    const JsonMap parameters{{"NewlyCreated", newlyCreated}, {"GameVersion", Application::Version()}};
    const auto answer = std::make_shared<std::optional<Response>>();

    for (int attempt = 0; attempt < ProfileAttempts; ++attempt) {
        co_await Wait::Seconds(attempt == 0 ? 0 : RequestInterval);
        answer->reset();
        ExecuteCloudScript<Response>("GetPlayerProfile", parameters, [answer](const Response& got) { *answer = got; });
        co_await Wait::Until([&] { return answer->has_value(); });
        if (!(*answer)->HasErrors())
            break;
    }

    _authentication->Errors = (*answer)->Errors;
    if (!_authentication->HasErrors())
        ApplyProfile((*answer)->Result);
    callback(*_authentication);
}

void PlayFabNetwork::ApplyProfile(const AuthenticationModel& model) {
    // A newer sign-in may have begun, and it will ask for the profile itself.
    const std::shared_ptr<PlayerInfo> info = _authentication->PlayerInfo;
    if (!info)
        return;
    info->Profile.SetDisplayName(model.DisplayName);
    info->Profile.SetAvatar(model.Avatar);
    info->Version = model.Version;
    info->Segments = model.Segments;
    info->PlayerProfileJSON = model.Data;
}

void PlayFabNetwork::GetText(const char* function, const TextCallback& callback) {
    ExecuteCloudScript(function, {}, callback);
}

void PlayFabNetwork::GetDatas(const std::string& segments, const std::string& purchases, NetworkCallback callback) {
    ExecuteCloudScript("GetDatas2", {{"Segments", segments}, {"Purchases", purchases}}, callback);
}

void PlayFabNetwork::GetAccountDetails(const std::string& playerProfileJSON, const std::string& internalDataJSON,
                                       NetworkCallback callback) {
    ExecuteCloudScript("GetAccountDetails", AccountParameters(playerProfileJSON, internalDataJSON), callback);
}

void PlayFabNetwork::GetEventsAndMessages(const std::string& playerProfileJSON, const std::string& internalDataJSON,
                                          NetworkCallback callback) {
    ExecuteCloudScript("GetEventsAndMessages", AccountParameters(playerProfileJSON, internalDataJSON), callback);
}

void PlayFabNetwork::ResetInitial(NetworkCallback callback) {
    ExecuteCloudScript("ResetInitial", {}, callback);
}

void PlayFabNetwork::Reset(NetworkCallback callback) {
    ExecuteCloudScript("Reset", {}, callback);
}

void PlayFabNetwork::Save(const JsonData& data, const std::string& countryCode, NetworkCallback callback) {
    ExecuteCloudScript("SaveUserData", {{"Data", data.JSON()}, {"CountryCode", countryCode}}, callback);
}

void PlayFabNetwork::SavePlayerAttribution(const std::string& network, const JsonMap& datas, NetworkCallback callback) {
    ExecuteCloudScript("SaveAttribution", {{"Tag", network}, {"JSON", datas}}, callback);
}

void PlayFabNetwork::SetProfileLanguage(const std::string& code, NetworkCallback callback) {
    Client().SetProfileLanguage(code, Forward(std::move(callback)));
}

void PlayFabNetwork::ChangeDisplayName(const std::string& displayName, NetworkCallback callback) {
    Client().UpdateDisplayName(displayName, Forward(std::move(callback)));
}

void PlayFabNetwork::UpdateAvatarUrl(const std::string& avatar, NetworkCallback callback) {
    Client().UpdateAvatarUrl(avatar, Forward(std::move(callback)));
}

void PlayFabNetwork::RegisterPushNotification(const std::string& token, NetworkCallback callback) {
    Client().RegisterForPush(token, Forward(std::move(callback)));
}

void PlayFabNetwork::WriteServerData(const std::string& functionName, const JsonMap& datas, NetworkCallback callback) {
    if (_authentication && !_authentication->HasErrors())
        Client().WritePlayerEvent(functionName, JsonValue(datas).JSON(), Forward(std::move(callback)));
}

void PlayFabNetwork::ClaimMessage(const std::string& id, NetworkCallback callback) {
    ExecuteCloudScript("ClaimMessage", {{"ID", id}}, callback);
}

void PlayFabNetwork::ReadMessage(const std::string& id, NetworkCallback callback) {
    ExecuteCloudScript("ReadMessage", {{"ID", id}}, callback);
}

void PlayFabNetwork::ReadAndClaimAllMessages(const std::vector<std::string>& ids, NetworkCallback callback) {
    // Written straight from the list, which holds thousands of IDs for a full inbox, rather than copied on the way.
    Json parameters = Json::object();
    parameters["IDs"] = ids;
    ExecuteWritten("ReadAndClaimAllMessages", JsonText::Write(parameters), std::move(callback));
}

void PlayFabNetwork::ClaimEvents(const std::string& json, NetworkCallback callback) {
    ExecuteCloudScript("ClaimEvents", {{"Events", json}}, callback);
}

void PlayFabNetwork::GetLeaderboard(const std::string& name, int start, int max, LeaderboardCallback callback) {
    ExecuteCloudScript("GetLeaderboard", {{"Name", name}, {"Start", start}, {"Max", max}}, callback);
}

void PlayFabNetwork::GetLeaderboardAroundUser(const std::string& name, int max, LeaderboardCallback callback) {
    ExecuteCloudScript("GetLeaderboardAroundUser", {{"Name", name}, {"Max", max}}, callback);
}

void PlayFabNetwork::OnStart() {
    Network::OnStart();
    TimedCall::Every(*this, EventsInterval, [this] { UpdateTime(); });
}

void PlayFabNetwork::UpdateTime() {
    if (!_authentication || _authentication->HasErrors() || !_authentication->PlayerInfo ||
        !ConnectionChecker::IsConnect())
        return;
    try {
        _telemetry.WriteEvents(_authentication->PlayerInfo->Entity.value());
    } catch (const std::exception&) {
        // Telemetry is never worth a fault in the game; the queue is as it was, for the next tick.
    }
}

} // namespace Korvel::Merge
