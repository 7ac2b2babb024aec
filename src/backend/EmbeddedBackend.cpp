/*
 * Lines up the game's requests, carries them out against the account store and hands back the
 * outcomes in a later frame. A request becomes a Call through Enqueue; Attempt runs its Work and
 * turns what it throws into a Failure, Settle takes the backend's own part, and Deliver calls the
 * game back. With a thread of the backend's own, calls move from _calls to _sent to _done, while
 * their answers wait in _awaited; without one, AnswerDueCalls does it all. While calls are carried
 * out, _storeMutex covers the store, _playerId and the last result.
 */
#include "backend/EmbeddedBackend.h"

#include <chrono>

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
    // Attempt catches this ahead of std::exception, so the code given here reaches the game,
    // whereas a RequestError comes back as Thrown.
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

// The thread starts last. If loading the title data threw with the thread already running, no
// destructor would run for the half-built object, so nothing would call Stop, and destroying a
// joinable std::thread ends the process. Null Faults are replaced by an empty set, so _faults is
// used without a test.
EmbeddedBackend::EmbeddedBackend(Options options)
    : _store(options.File), _random(options.Seed),
      _faults(options.Faults ? options.Faults : std::make_shared<Faults>()), _hasOwnThread(options.OwnThread) {
    TitleData::Load();
    Frame::On(FramePhase::Services).Subscribe(this, &EmbeddedBackend::AnswerDueCalls);
    if (_hasOwnThread)
        _thread = std::thread(&EmbeddedBackend::CarryOutSentCalls, this);
}

EmbeddedBackend::~EmbeddedBackend() {
    Stop();
}

// May be called again, as the destructor does after an explicit Stop: by then there is no thread
// left to join. Calls that are done but not delivered go unanswered too, since AnswerDueCalls
// returns at once from here on.
void EmbeddedBackend::Stop() {
    _isStopped = true;
    {
        // Changed under the lock, or the thread could test the flag, find it false and miss the
        // notification just before it sleeps.
        const std::lock_guard lock(_lineMutex);
        _isStopping = true;
    }
    _sentOrStopping.notify_all();
    if (_thread.joinable())
        _thread.join();
}

// The operations listed must match the names that the methods below give to Enqueue, since those
// are what the faults are looked up by.
bool EmbeddedBackend::IsCall(std::string_view name) {
    constexpr std::string_view Operations[]{Faults::AnyCall,     "SignIn",          "SetProfileLanguage",
                                            "UpdateDisplayName", "UpdateAvatarUrl", "RegisterForPush",
                                            "WritePlayerEvent",  "WriteTelemetry"};
    return FindFunction(name) || std::ranges::count(Operations, name);
}

// The welcome goes only to an account made here. Both steps belong to the caller's transaction, so
// a rollback takes back the account along with its welcome.
Account EmbeddedBackend::AccountOf(const std::string& deviceId) {
    if (const auto account = Account::Find(_store, deviceId))
        return *account;
    Account account = Account::Create(_store, deviceId, _random);
    Inbox::DeliverWelcome(account);
    return account;
}

// The result is shared because the work may fill it on the backend's thread long after this method
// has returned, and the answer reads it on the game's thread.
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
    // Settle changes _playerId before the next call is carried out, so a function asked for right
    // after a sign-in finds the player even if the sign-in is not answered yet. A failed sign-in
    // also signs out whoever was signed in before.
    Enqueue({.Name = "SignIn",
             .Body = "{}",
             .Work = work,
             .Settle = [this, result](const Failure& failure) { _playerId = failure ? "" : result->PlayerId; },
             .Answer = [answer, result](const Failure& failure) { answer(failure, *result); }});
}

// The sign-in is checked before the name, so an unknown function asked for by nobody fails with
// NotSignedIn, not InvalidRequest. A function that returns null succeeds and leaves the text of
// the result as it was made.
void EmbeddedBackend::ExecuteFunction(FunctionRequest request, Answer<FunctionResult> answer) {
    if (request.Parameters.empty())
        request.Parameters = "{}";
    const auto result = std::make_shared<FunctionResult>();
    const auto work = [this, request, result] {
        Account account = SignedInAccount();
        const Function function = FindFunction(request.Name);
        if (!function)
            throw Refusal(BackendError::InvalidRequest, "There is no function " + request.Name);
        // The function has done its changes by the time the answer is garbled, so garbling alters
        // what the game reads and not what is stored.
        const std::shared_ptr<const Json> returned = _faults->Answering(
            request.Name,
            std::make_shared<const Json>(function(account, ParseObject(request.Parameters, "The request"))));
        if (returned->is_null())
            return;
        // A poll of the inbox mostly answers the very megabytes that the one before answered.
        if (!_lastResult || *returned != *_lastResult) {
            // The text is made before the pointer moves on: if ToText throws, _lastResult still
            // belongs to _lastResultText. Were the two to part, a later equal result would be
            // answered with the wrong text.
            _lastResultText = ToText(*returned);
            _lastResult = returned;
        }
        result->Text = _lastResultText;
    };
    Enqueue({.Name = request.Name,
             .Body = request.Parameters,
             .Work = work,
             .Answer =
                 [answer, result](const Failure& failure) {
                     // What a function throws is not a failure of the call: the game gets a result
                     // with a StackTrace and no Failure. An ordered fault of code 0 takes the same
                     // way.
                     if (failure && failure->Code == Thrown)
                         answer(std::nullopt, {.StackTrace = failure->Message});
                     else
                         answer(failure, *result);
                 },
             .Read = request.Read ? [read = request.Read, result] { result->Read = read(result->Text); } : Action()});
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

// The body is an empty object so that the token stays out of the table of requests.
void EmbeddedBackend::RegisterForPush(std::string token, Done done) {
    EditProfile("RegisterForPush", "{}", Profile::PushToken, std::move(token), std::move(done));
}

void EmbeddedBackend::WritePlayerEvent(std::string name, std::string body, Done done) {
    const auto work = [this, name, body] {
        // Called only for what it throws when nobody is signed in or the account is banned.
        SignedInAccount();
        _store.RecordEvent(name, ToText(ParseObject(body, name)));
    };
    Enqueue({.Name = "WritePlayerEvent", .Body = ToText({{"Name", name}}), .Work = work, .Answer = std::move(done)});
}

void EmbeddedBackend::WriteTelemetry(std::vector<TelemetryEntry> entries, Done done) {
    const auto work = [this, entries] {
        SignedInAccount();
        // All or nothing: if the third of three entries is bad, the throw rolls back the two
        // already recorded.
        for (const TelemetryEntry& entry : entries) {
            if (entry.Entity.Id.empty() || JsonParser::ParseOrDiscard(entry.Payload).is_discarded())
                throw RequestError("The event " + entry.Name + " needs an entity and a payload of JSON");
            _store.RecordEvent(entry.Name, entry.Payload);
        }
    };
    // Starts as an array, since a default Json is null and would stay so for an empty list of
    // entries.
    Json names = Json::array();
    for (const TelemetryEntry& entry : entries)
        names.push_back(entry.Namespace + "." + entry.Name);
    Enqueue({.Name = "WriteTelemetry", .Body = ToText({{"Events", names}}), .Work = work, .Answer = std::move(done)});
}

// The delay is read here, so ordering one does not move calls already in line. The slowness and
// the failure are looked up only as the call is carried out.
void EmbeddedBackend::Enqueue(Call call) {
    call.Frame = Time::FrameCount();
    call.Due = Time::Unscaled() + _faults->DelayOf(call.Name);
    _calls.push_back(std::move(call));
    // The backend's own thread may begin at once, though it is answered in a later frame.
    if (_hasOwnThread)
        SendDueCalls();
}

// The work keeps the key as a bare pointer, so the key must outlive the call, as the constants of
// Profile do.
void EmbeddedBackend::EditProfile(const char* call, std::string body, const char* key, std::string value, Done done) {
    Enqueue({.Name = call,
             .Body = std::move(body),
             .Work = [this, key, value] { SignedInAccount().Set(Shelf::Profile, key, value); },
             .Answer = std::move(done)});
}

void EmbeddedBackend::AnswerDueCalls() {
    if (_isStopped)
        return;
    if (!_hasOwnThread) {
        // A call asked for in frame 10 is answered in frame 11 at the earliest. The test of the
        // frame also ends this loop when an answer asks for another call, which would otherwise be
        // carried out in the same frame.
        while (!_calls.empty() && _calls.front().Frame < Time::FrameCount() && _calls.front().Due <= Time::Unscaled()) {
            Call call = std::move(_calls.front());
            _calls.pop_front();
            call.WasOnline = Device::IsOnline();
            call.From = Sender::Now();
            if (const double slowness = _faults->SlownessOf(call.Name); slowness > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(slowness));
            CarryOut(call);
            Deliver(call, call.Answer);
        }
        return;
    }
    SendDueCalls();
    // The done calls are taken out first so that their answers run without the lock. An answer may
    // ask for another call, and Enqueue then locks _lineMutex on this same thread.
    std::deque<Call> done;
    {
        const std::lock_guard lock(_lineMutex);
        // Those sent in this frame and done already wait for the next one.
        while (!_done.empty() && _done.front().Frame < Time::FrameCount()) {
            done.push_back(std::move(_done.front()));
            _done.pop_front();
        }
    }
    for (const Call& call : done) {
        // One thread carries out the calls in the order they were sent, so the front of _awaited
        // belongs to this call. It is popped before it runs, since the answer may append to
        // _awaited.
        const Done answer = std::move(_awaited.front());
        _awaited.pop_front();
        Deliver(call, answer);
    }
}

void EmbeddedBackend::SendDueCalls() {
    bool isSent = false;
    while (!_isStopped && !_calls.empty() && _calls.front().Due <= Time::Unscaled()) {
        Call call = std::move(_calls.front());
        _calls.pop_front();
        // Read here and not at the request, so a delayed call goes with the connection and date of
        // the moment it is sent.
        call.WasOnline = Device::IsOnline();
        call.From = Sender::Now();
        // The game's callback stays on the game's thread.
        _awaited.push_back(std::move(call.Answer));
        const std::lock_guard lock(_lineMutex);
        _sent.push_back(std::move(call));
        isSent = true;
    }
    if (isSent)
        _sentOrStopping.notify_one();
}

void EmbeddedBackend::CarryOutSentCalls() {
    std::unique_lock lock(_lineMutex);
    while (true) {
        // Stopping wins over calls that still wait in _sent, which are then dropped.
        _sentOrStopping.wait(lock, [this] { return _isStopping || !_sent.empty(); });
        if (_isStopping)
            return;
        Call call = std::move(_sent.front());
        _sent.pop_front();
        // A call that has not reached the store when the game ends has not happened.
        const std::chrono::duration<double> slowness(_faults->SlownessOf(call.Name));
        // The lock is released during this wait, so the game's thread can go on sending, and Stop
        // cuts the wait short.
        if (_sentOrStopping.wait_for(lock, slowness, [this] { return _isStopping; }))
            return;
        // Held during the work, this lock would make the game's frames wait for the store.
        lock.unlock();
        call.Logged = Log::Keep([&] {
            CarryOut(call);
            // So that the frame of the answer need not read megabytes of it.
            if (!call.Outcome && call.Read)
                call.Read();
        });
        lock.lock();
        _done.push_back(std::move(call));
    }
}

// Settle runs under the same lock as the work, so no transaction of the game's thread can come
// between the outcome and the change of _playerId.
void EmbeddedBackend::CarryOut(Call& call) {
    const std::lock_guard lock(_storeMutex);
    const CarryingOut carrying(call.From);
    call.Outcome = Attempt(call);
    if (call.Settle)
        call.Settle(call.Outcome);
}

void EmbeddedBackend::Deliver(const Call& call, const Done& answer) {
    ++_answered;
    Log::WriteKept(call.Logged);
    // The backend has committed, so the game's side of the bargain must not be lost either.
    Preferences::CommitSoon();
    if (answer)
        Guarded("an answer of the backend", [&] { answer(call.Outcome); });
}

// A call made offline returns before anything is recorded and uses up no ordered failure. The
// request is recorded outside the transaction of the work, so a rollback of the work does not
// remove it. Refusal and SQLite::Exception must be caught before std::exception, from which both
// derive.
IBackendClient::Failure EmbeddedBackend::Attempt(const Call& call) {
    if (!call.WasOnline)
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

// The mutex is not recursive: calling this from the work of a call, or from within another
// Transact, would lock up the thread.
void EmbeddedBackend::Transact(const Action& work) {
    const std::lock_guard lock(_storeMutex);
    _store.Transact(work);
}

// The ban is looked up at each use, so an account banned after signing in is refused at its next
// call.
Account EmbeddedBackend::SignedInAccount() {
    if (_playerId.empty())
        throw Refusal(BackendError::NotSignedIn, "Nobody is signed in");
    Account account(_store, _playerId);
    RefuseIfBanned(account);
    return account;
}

} // namespace Korvel::Backend
