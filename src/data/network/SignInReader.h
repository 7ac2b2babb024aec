#pragma once

#include <memory>

#include "engine/sdk/IBackendClient.h"

namespace Korvel::Merge {

struct PlayerInfo;

/// All that a sign-in says of the player. An entry that makes no sense counts as absent.
std::shared_ptr<PlayerInfo> ReadPlayerInfo(const SignInResult& result);

} // namespace Korvel::Merge
