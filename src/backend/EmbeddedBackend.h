#pragma once

#include <deque>
#include <memory>

#include "backend/Account.h"
#include "backend/Faults.h"
#include "engine/sdk/IBackendClient.h"

namespace Korvel::Backend {

/// The backend, in the game's own process. A call waits in line and is carried out, in one transaction, in the frame
/// of its answer; so one that is still waiting when the game ends has not happened at all.
class EmbeddedBackend : public Object, public IBackendClient {
public:
    struct Options {
        /// Empty keeps the accounts in memory.
        std::filesystem::path File;
        std::uint64_t Seed = 1;
        /// Shared, so that an order can outlast a restart. May be null.
        std::shared_ptr<Backend::Faults> Faults;
    };

    /// Throws StorageError or AssetError.
    explicit EmbeddedBackend(Options options);

    /// Whether a fault can be ordered under this name.
    static bool IsCall(std::string_view name);

    Store& GetStore() { return _store; }
    /// Makes the account if the device has none.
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
        Done Answer;
        std::int64_t Frame = 0;
        double Due = 0;
    };

    void Enqueue(Call call);
    void EditProfile(const char* call, std::string body, const char* key, std::string value, Done done);
    void AnswerDueCalls();
    Failure CarryOut(const Call& call);

    Store _store;
    RandomSource _random;
    std::shared_ptr<Faults> _faults;
    std::deque<Call> _calls;
    std::string _playerId;
    /// The last result of a function, and its text.
    std::shared_ptr<const Json> _lastResult;
    std::string _lastResultText;
};

} // namespace Korvel::Backend
