#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// A JSON tree whose objects keep insertion order. Only declared here: the definition in <nlohmann/json.hpp> is slow
/// to compile, so it is included by the few source files that work on trees, and by no header.
using Json = nlohmann::ordered_json;

} // namespace Korvel::Engine
