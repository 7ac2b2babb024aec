#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/sdk/IBackendClient.h"

namespace Korvel::Backend {

/// The failures and delays that a test has ordered. A call goes by the name of its function, or else by that of the
/// client's operation.
class Faults {
public:
    static constexpr char AnyCall[] = "*";

    struct Failure {
        int Count = 1;
        /// With 0 a function fails as if it had thrown.
        int Code = BackendError::Unavailable;
        /// The calls that are let through first.
        int After = 0;
    };

    /// One member of a function's answer, to be replaced by a value. The path leads through objects by key and arrays
    /// by index; a step of "#" reads the text there as JSON and goes on inside it.
    struct Garbling {
        std::vector<std::string> Path;
        /// In JSON.
        std::string Value;
    };

    /// Each replaces the earlier order for that call.
    void Fail(const std::string& call, Failure failure) { _failures[call] = failure; }
    void Delay(const std::string& call, double seconds) { _delays[call] = seconds; }
    void Garble(const std::string& function, Garbling garbling) { _garblings[function] = std::move(garbling); }

    /// Counts the call, and gives the code with which it is to fail.
    std::optional<int> TakeFailure(const std::string& call);
    bool HasFailuresLeft() const;
    double DelayOf(const std::string& call) const;
    /// Garbles the answer as ordered, and keeps a copy of the answer as it was.
    void Answering(const std::string& function, Json& answer);
    /// Replaces what the path leads to in `value`. False if it leads nowhere, which leaves the value as it was.
    static bool Replace(Json& value, std::span<const std::string> path, const Json& replacement);
    /// The last answer of each function that has answered, before any garbling, in JSON.
    std::map<std::string, std::string> Answers() const;

private:
    std::map<std::string, Failure> _failures;
    std::map<std::string, double> _delays;
    std::map<std::string, Garbling> _garblings;
    /// Written out only when asked for, since an inbox of thousands of messages is megabytes of text at every poll.
    std::map<std::string, std::shared_ptr<const Json>> _answers;
};

} // namespace Korvel::Backend
