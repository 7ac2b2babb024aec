#pragma once

#include <memory>

#include "data/network/NetworkResponse.h"

namespace Korvel::Merge {

struct PlayerInfo;

/// How a sign-in ended.
struct AuthenticationData : INetworkErrorsData {
    /// Null if the backend refused the device.
    std::shared_ptr<Merge::PlayerInfo> PlayerInfo;
    /// The backend's time of this sign-in.
    DateTime Now;
};

using AuthenticationCallback = std::function<void(const AuthenticationData&)>;

} // namespace Korvel::Merge
