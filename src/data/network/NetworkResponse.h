#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/JsonData.h"

namespace Korvel::Merge {

/// Why a backend call failed. The code is 0 when a function of the backend threw.
struct Errors {
    bool IsBanned = false;
    int ErrorCode = 0;
    std::string Message;
};

/// What every answer of the backend has.
struct INetworkErrorsData {
    /// Unset on success.
    std::optional<Merge::Errors> Errors;

    bool HasErrors() const { return Errors.has_value(); }
};

/// An answer whose data is the object that the function returned, if it returned one.
struct NetworkResponse : INetworkErrorsData {
    std::optional<JsonData> Data;
    /// What the readers of members gave (see `INetwork::ReadAlong`), by member, where the answer was read away from
    /// the game's thread. Without them, the member's text is read where it is used.
    std::map<std::string, std::shared_ptr<const void>, std::less<>> MemberReadings;
};

/// Reads a member of an answer that is a text of JSON itself, as the inbox's list is. It touches nothing that the
/// game's thread may touch, and throws nothing.
using MemberReader = std::function<std::shared_ptr<const void>(std::string_view)>;

/// An answer that is read as a T. The result is blank if there are errors.
template <class T>
struct TypedNetworkResponse : INetworkErrorsData {
    T Result{};
};

/// Either may be empty.
using NetworkCallback = std::function<void(const NetworkResponse&)>;
template <class T>
using TypedNetworkCallback = std::function<void(const TypedNetworkResponse<T>&)>;

} // namespace Korvel::Merge
