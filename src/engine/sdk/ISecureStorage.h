#pragma once

#include <optional>
#include <string>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// Where the device keeps credentials. A key is a plain word.
class ISecureStorage {
public:
    virtual ~ISecureStorage() = default;

    virtual std::optional<std::string> Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;
};

} // namespace Korvel::Engine
