#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/sdk/IBackendClient.h"

namespace Korvel::Backend {

/// The failures and delays that a test has ordered. A call goes by the name of its function, or else by that of the
/// client's operation. The game's thread orders them while the backend's may be carrying out a call.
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

    Faults() = default;
    /// Takes the other's orders and answers, as `= {}` clears them all.
    Faults& operator=(Faults&& other);

    /// Each replaces the earlier order for that call.
    void Fail(const std::string& call, Failure failure);
    /// The answer comes so many seconds of the game's time later, and the call is carried out only then.
    void Delay(const std::string& call, double seconds);
    /// The call reaches the backend's store so many seconds of real time later, as a busy service's does. A backend of
    /// its own thread waits them out there, and one without waits in the frame.
    void Slow(const std::string& call, double seconds);
    void Garble(const std::string& function, Garbling garbling);

    /// Counts the call, and gives the code with which it is to fail.
    std::optional<int> TakeFailure(const std::string& call);
    bool HasFailuresLeft() const;
    double DelayOf(const std::string& call) const;
    double SlownessOf(const std::string& call) const;
    /// Keeps the answer as it was, and gives it garbled as ordered. Unless it is garbled, that is the very answer, not
    /// a copy, since an inbox of thousands of messages is megabytes at every poll.
    std::shared_ptr<const Json> Answering(const std::string& function, std::shared_ptr<const Json> answer);
    /// Replaces what the path leads to in `value`. False if it leads nowhere, which leaves the value as it was.
    static bool Replace(Json& value, std::span<const std::string> path, const Json& replacement);
    /// The last answer of each function that has answered, before any garbling, in JSON.
    std::map<std::string, std::string> Answers() const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, Failure> _failures;
    std::map<std::string, double> _delays;
    std::map<std::string, double> _slownesses;
    std::map<std::string, Garbling> _garblings;
    /// Written out only when asked for, since an inbox of thousands of messages is megabytes of text at every poll.
    std::map<std::string, std::shared_ptr<const Json>> _answers;
};

} // namespace Korvel::Backend
