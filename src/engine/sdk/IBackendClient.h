#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// Why the backend did not carry out a call.
struct BackendError {
    static constexpr int Unreachable = 2;
    static constexpr int InvalidRequest = 1000;
    static constexpr int AccountNotFound = 1001;
    static constexpr int Banned = 1002;
    static constexpr int NotSignedIn = 1074;
    static constexpr int Internal = 1110;
    static constexpr int Unavailable = 1123;

    int Code = 0;
    std::string Message;
};

struct EntityKey {
    std::string Id;
    std::string Type;
};

struct SignInRequest {
    std::string DeviceId;
    bool CreateAccount = false;
};

/// An account with all that the start-up needs of it. Times are milliseconds since 1970.
struct SignInResult {
    struct PlayerProfile {
        /// The country codes of the places that the player has signed in from.
        std::vector<std::string> Locations;
        std::vector<std::string> Tags;
        std::optional<std::int64_t> TotalValueToDateInUSD;
        /// The whole profile as JSON.
        std::string Text;
    };
    using Entries = std::map<std::string, std::string>;

    std::string PlayerId;
    bool NewlyCreated = false;
    EntityKey Entity;
    std::int64_t Created = 0;
    std::int64_t SignInTime = 0;
    std::optional<std::int64_t> PreviousSignInTime;
    /// 0 where the backend cannot read the account's.
    std::uint32_t DataVersion = 0;
    std::optional<PlayerProfile> Profile;
    Entries UserData;
    Entries ReadOnlyData;
    Entries TitleData;
};

struct FunctionRequest {
    std::string Name;
    /// A JSON object, or empty.
    std::string Parameters;
    bool GenerateStreamEvent = false;
    /// The caller's reading of the answer's text, which a client that works on a thread of its own may run there once,
    /// after the function has succeeded and before it answers, so that megabytes of an answer are not read in a frame.
    /// It touches nothing that the game's thread may touch, and throws nothing. May be empty.
    std::function<std::shared_ptr<void>(const std::string&)> Read;
};

struct FunctionResult {
    /// JSON, or empty if the function returned nothing.
    std::string Text;
    /// Set if the function threw.
    std::optional<std::string> StackTrace;
    /// What the request's `Read` gave for the text, where the client ran it; null otherwise, and the caller reads the
    /// text itself.
    std::shared_ptr<void> Read;
};

struct TelemetryEntry {
    std::string Namespace;
    std::string Name;
    EntityKey Entity;
    /// JSON.
    std::string Payload;
};

/// The client of the service that keeps the accounts. Each call is answered exactly once, on a later frame and in the
/// order of the calls; the result means nothing if there is an error.
class IBackendClient {
public:
    using Failure = std::optional<BackendError>;
    using Done = std::function<void(const Failure&)>;
    template <class Result>
    using Answer = std::function<void(const Failure&, const Result&)>;

    virtual ~IBackendClient() = default;

    virtual std::string TitleId() const = 0;

    virtual void SignIn(SignInRequest request, Answer<SignInResult> answer) = 0;
    virtual void ExecuteFunction(FunctionRequest request, Answer<FunctionResult> answer) = 0;

    virtual void SetProfileLanguage(std::string language, Done done) = 0;
    virtual void UpdateDisplayName(std::string name, Done done) = 0;
    virtual void UpdateAvatarUrl(std::string url, Done done) = 0;
    virtual void RegisterForPush(std::string token, Done done) = 0;

    /// The body is a JSON object.
    virtual void WritePlayerEvent(std::string name, std::string body, Done done) = 0;
    virtual void WriteTelemetry(std::vector<TelemetryEntry> entries, Done done) = 0;
};

} // namespace Korvel::Engine
