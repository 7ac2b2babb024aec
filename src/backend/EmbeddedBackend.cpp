#include "backend/EmbeddedBackend.h"

#include <SQLiteCpp/Exception.h>
#include <nlohmann/json.hpp>

#include "backend/Documents.h"
#include "backend/Functions.h"
#include "backend/Inbox.h"
#include "backend/Profile.h"
#include "backend/TitleData.h"
#include "engine/core/Frame.h"
#include "engine/core/JsonParser.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"

namespace Korvel::Backend {

namespace {

/// A request that is turned away before it is looked at.
struct Refusal : std::runtime_error {
    Refusal(int code, const std::string& message) : runtime_error(message), Code(code) {}

    int Code;
};

/// The code of a request that the backend looked at and found wanting.
constexpr int Thrown = 0;

void RefuseIfBanned(const Account& account) {
    if (account.Get(Shelf::Profile, Profile::Banned))
        throw Refusal(BackendError::Banned, "The account is banned");
}

} // namespace

EmbeddedBackend::EmbeddedBackend(Options options)
    : _store(options.File), _random(options.Seed),
      _faults(options.Faults ? options.Faults : std::make_shared<Faults>()) {
    TitleData::Load();
    Frame::On(FramePhase::Services).Subscribe(this, &EmbeddedBackend::AnswerDueCalls);
}

bool EmbeddedBackend::IsCall(std::string_view name) {
    constexpr std::string_view Operations[]{Faults::AnyCall,     "SignIn",          "SetProfileLanguage",
                                            "UpdateDisplayName", "UpdateAvatarUrl", "RegisterForPush",
                                            "WritePlayerEvent",  "WriteTelemetry"};
    return FindFunction(name) || std::ranges::count(Operations, name);
}

Account EmbeddedBackend::AccountOf(const std::string& deviceId) {
    if (const auto account = Account::Find(_store, deviceId))
        return *account;
    Account account = Account::Create(_store, deviceId, _random);
    Inbox::DeliverWelcome(account);
    return account;
}

void EmbeddedBackend::SignIn(SignInRequest request, Answer<SignInResult> answer) {
    const auto result = std::make_shared<SignInResult>();
    const auto work = [this, request, result] {
        if (request.DeviceId.empty())
            throw RequestError("The device has no identifier");
        if (!request.CreateAccount && !Account::Find(_store, request.DeviceId))
            throw Refusal(BackendError::AccountNotFound, "The device has no account");
        Account account = AccountOf(request.DeviceId);
        RefuseIfBanned(account);
        *result = Profile::SignIn(account);
    };
    Enqueue({"SignIn", "{}", work, [this, answer, result](const Failure& failure) {
                 _playerId = failure ? "" : result->PlayerId;
                 answer(failure, *result);
             }});
}

void EmbeddedBackend::ExecuteFunction(FunctionRequest request, Answer<FunctionResult> answer) {
    if (request.Parameters.empty())
        request.Parameters = "{}";
    const auto result = std::make_shared<FunctionResult>();
    const auto work = [this, request, result] {
        Account account = SignedInAccount();
        const Function function = FindFunction(request.Name);
        if (!function)
            throw Refusal(BackendError::InvalidRequest, "There is no function " + request.Name);
        Json returned = function(account, ParseObject(request.Parameters, "The request"));
        _faults->Answering(request.Name, returned);
        if (returned.is_null())
            return;
        // A poll of the inbox mostly answers the very megabytes that the one before answered.
        if (!_lastResult || returned != *_lastResult) {
            _lastResultText = ToText(returned);
            _lastResult = std::make_shared<const Json>(std::move(returned));
        }
        result->Text = _lastResultText;
    };
    Enqueue({request.Name, request.Parameters, work, [answer, result](const Failure& failure) {
                 if (failure && failure->Code == Thrown)
                     answer(std::nullopt, {.StackTrace = failure->Message});
                 else
                     answer(failure, *result);
             }});
}

void EmbeddedBackend::SetProfileLanguage(std::string language, Done done) {
    EditProfile("SetProfileLanguage", ToText({{"Language", language}}), Profile::Language, language, std::move(done));
}

void EmbeddedBackend::UpdateDisplayName(std::string name, Done done) {
    EditProfile("UpdateDisplayName", ToText({{"DisplayName", name}}), Profile::DisplayName, name, std::move(done));
}

void EmbeddedBackend::UpdateAvatarUrl(std::string url, Done done) {
    EditProfile("UpdateAvatarUrl", ToText({{"ImageUrl", url}}), Profile::Avatar, url, std::move(done));
}

void EmbeddedBackend::RegisterForPush(std::string token, Done done) {
    EditProfile("RegisterForPush", "{}", Profile::PushToken, std::move(token), std::move(done));
}

void EmbeddedBackend::WritePlayerEvent(std::string name, std::string body, Done done) {
    const auto work = [this, name, body] {
        SignedInAccount();
        _store.RecordEvent(name, ToText(ParseObject(body, name)));
    };
    Enqueue({"WritePlayerEvent", ToText({{"Name", name}}), work, std::move(done)});
}

void EmbeddedBackend::WriteTelemetry(std::vector<TelemetryEntry> entries, Done done) {
    const auto work = [this, entries] {
        SignedInAccount();
        for (const TelemetryEntry& entry : entries) {
            if (entry.Entity.Id.empty() || JsonParser::ParseOrDiscard(entry.Payload).is_discarded())
                throw RequestError("The event " + entry.Name + " needs an entity and a payload of JSON");
            _store.RecordEvent(entry.Name, entry.Payload);
        }
    };
    Json names = Json::array();
    for (const TelemetryEntry& entry : entries)
        names.push_back(entry.Namespace + "." + entry.Name);
    Enqueue({"WriteTelemetry", ToText({{"Events", names}}), work, std::move(done)});
}

void EmbeddedBackend::Enqueue(Call call) {
    call.Frame = Time::FrameCount();
    call.Due = Time::Unscaled() + _faults->DelayOf(call.Name);
    _calls.push_back(std::move(call));
}

void EmbeddedBackend::EditProfile(const char* call, std::string body, const char* key, std::string value, Done done) {
    Enqueue({call, std::move(body), [this, key, value] { SignedInAccount().Set(Shelf::Profile, key, value); },
             std::move(done)});
}

void EmbeddedBackend::AnswerDueCalls() {
    while (!_calls.empty() && _calls.front().Frame < Time::FrameCount() && _calls.front().Due <= Time::Unscaled()) {
        const Call call = std::move(_calls.front());
        _calls.pop_front();
        const Failure failure = CarryOut(call);
        // The backend has committed, so the game's side of the bargain must not be lost either.
        Preferences::CommitSoon();
        if (call.Answer)
            Guarded("an answer of the backend", [&] { call.Answer(failure); });
    }
}

IBackendClient::Failure EmbeddedBackend::CarryOut(const Call& call) {
    if (!Device::IsOnline())
        return BackendError{BackendError::Unreachable, "Cannot resolve destination host"};
    try {
        _store.RecordRequest(call.Name, call.Body);
        if (const auto code = _faults->TakeFailure(call.Name))
            return BackendError{*code, call.Name + " is out of order"};
        _store.Transact(call.Work);
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return BackendError{refusal.Code, refusal.what()};
    } catch (const SQLite::Exception& error) {
        const std::string reason = ReasonOf(error);
        const std::string message = "The account file cannot be used: " + reason;
        if (MendableReason(error)) {
            // A full disk or a file that cannot be written is the player's to mend, so it ends the game with a dialog
            // that says which, as the game's own store does.
            Guarded("the backend", [&] { throw StorageError(message); });
        } else {
            Log::Error(message);
        }
        return BackendError{BackendError::Internal, reason};
    } catch (const std::exception& error) {
        return BackendError{Thrown, error.what()};
    }
}

Account EmbeddedBackend::SignedInAccount() {
    if (_playerId.empty())
        throw Refusal(BackendError::NotSignedIn, "Nobody is signed in");
    Account account(_store, _playerId);
    RefuseIfBanned(account);
    return account;
}

} // namespace Korvel::Backend
