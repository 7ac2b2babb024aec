#pragma once

#include <string>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The answer of "GetPlayerProfile", which completes a sign-in.
struct AuthenticationModel : Record {
    std::string DisplayName;
    std::string Avatar;
    std::string Segments;
    int Version = 0;
    /// The profile as the account's functions want it back.
    std::string Data;

    const FieldTable& Fields() const override;
};

} // namespace Korvel::Merge
