#pragma once

#include <map>
#include <optional>
#include <string>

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

    /// Each replaces the earlier order for that call.
    void Fail(const std::string& call, Failure failure) { _failures[call] = failure; }
    void Delay(const std::string& call, double seconds) { _delays[call] = seconds; }

    /// Counts the call, and gives the code with which it is to fail.
    std::optional<int> TakeFailure(const std::string& call);
    bool HasFailuresLeft() const;
    double DelayOf(const std::string& call) const;

private:
    std::map<std::string, Failure> _failures;
    std::map<std::string, double> _delays;
};

} // namespace Korvel::Backend
