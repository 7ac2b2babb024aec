#pragma once

#include <functional>
#include <optional>
#include <string>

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
};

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
