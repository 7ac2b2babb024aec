#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "backend/Account.h"
#include "backend/Documents.h"
#include "backend/Faults.h"
#include "engine/core/Log.h"
#include "engine/sdk/IBackendClient.h"

namespace Korvel::Backend {

/// The backend, in the game's own process. It carries out each call in one transaction, in the order of the requests,
/// and answers it in a later frame than that of its request.
///
/// A backend of its own thread, as the game in a window has, carries out the calls there while the frames go on, as a
/// remote service would, and answers each in the first frame after it is done. Without one, as under the driver, each
/// call is carried out in the frame of its answer, the one after its request unless a delay was ordered, so that a
/// script plays the same every time and a kill between two frames finds each call either answered or not begun. Either
/// way a call that has not begun when the game ends has not happened at all.
class EmbeddedBackend : public Object, public IBackendClient {
public:
    struct Options {
        /// Empty keeps the accounts in memory.
        std::filesystem::path File;
        std::uint64_t Seed = 1;
        /// Shared, so that an order can outlast a restart. May be null.
        std::shared_ptr<Backend::Faults> Faults;
        /// Carries out the calls on a thread of the backend's own.
        bool OwnThread = false;
    };

    /// Throws StorageError or AssetError.
    explicit EmbeddedBackend(Options options);
    /// Stops first.
    ~EmbeddedBackend() override;
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

    /// Ends the backend's own thread once it has done the call that it is carrying out, if any. The calls that wait
    /// are never carried out, nor answered.
    void Stop();
    /// The calls answered so far, and those asked for and not answered yet.
    std::uint64_t Answered() const { return _answered; }
    std::size_t Outstanding() const { return _calls.size() + _awaited.size(); }

    /// Whether a fault can be ordered under this name.
    static bool IsCall(std::string_view name);

    /// Only where no call can be carried out meanwhile: without a thread of the backend's own, or within Transact.
    Store& GetStore() { return _store; }
    /// Runs `work` in one transaction, between two calls that the backend's thread carries out, and so after the one
    /// under way. Throws what `work` throws, and keeps nothing of it then.
    void Transact(const Action& work);
    /// Makes the account if the device has none. Like what follows, only within Transact or a call.
    Account AccountOf(const std::string& deviceId);
    /// The account that signed in last. Throws if there is none, or it is banned.
    Account SignedInAccount();

    std::string TitleId() const override { return "velmora"; }
    void SignIn(SignInRequest request, Answer<SignInResult> answer) override;
    void ExecuteFunction(FunctionRequest request, Answer<FunctionResult> answer) override;
    void SetProfileLanguage(std::string language, Done done) override;
    void UpdateDisplayName(std::string name, Done done) override;
    void UpdateAvatarUrl(std::string url, Done done) override;
    void RegisterForPush(std::string token, Done done) override;
    void WritePlayerEvent(std::string name, std::string body, Done done) override;
    void WriteTelemetry(std::vector<TelemetryEntry> entries, Done done) override;

private:
    struct Call {
        std::string Name;
        /// What the table of requests keeps, which is never a credential.
        std::string Body;
        Action Work;
        /// The backend's own part of the outcome, which it takes before it carries out the next call.
        std::function<void(const Failure&)> Settle;
        Done Answer;
        /// The caller's reading of what the call gave, which the backend's own thread does once the call has succeeded,
        /// outside the store's lock. Without that thread the caller reads it in the answer, as it always did.
        Action Read;
        std::int64_t Frame = 0;
        double Due = 0;

        /// What the game's side saw as the call went.
        bool WasOnline = true;
        Sender From;
        /// What came of it, and what the backend logged meanwhile on a thread of its own, where it may not write.
        Failure Outcome;
        std::vector<LogEntry> Logged;
    };

    void Enqueue(Call call);
    void EditProfile(const char* call, std::string body, const char* key, std::string value, Done done);
    void AnswerDueCalls();
    /// Sends the calls at the front of the line that are due, on the game's thread.
    void SendDueCalls();
    void CarryOut(Call& call);
    Failure Attempt(const Call& call);
    void Deliver(const Call& call, const Done& answer);
    /// The backend's own thread.
    void CarryOutSentCalls();

    Store _store;
    RandomSource _random;
    std::shared_ptr<Faults> _faults;
    /// Those that have not been sent yet, on the game's thread.
    std::deque<Call> _calls;
    std::string _playerId;
    /// The last result of a function, and its text.
    std::shared_ptr<const Json> _lastResult;
    std::string _lastResultText;
    /// Held while a call is carried out, and for a transaction of the game's thread.
    std::mutex _storeMutex;
    bool _isStopped = false;
    std::uint64_t _answered = 0;

    const bool _hasOwnThread;
    /// The answers of the calls sent to the backend's own thread, in order, which stay on the game's thread.
    std::deque<Done> _awaited;
    /// The calls sent to the backend's own thread and those that it has done, both in order, under `_lineMutex`.
    std::mutex _lineMutex;
    std::condition_variable _sentOrStopping;
    std::deque<Call> _sent;
    std::deque<Call> _done;
    bool _isStopping = false;
    std::thread _thread;
};

} // namespace Korvel::Backend
