#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// The named values that go with an analytics event, in order.
using EventParameters = std::vector<std::pair<std::string, std::variant<std::string, int, double>>>;

} // namespace Korvel::Engine
