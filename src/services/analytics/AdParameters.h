#pragma once

#include "engine/sdk/EventParameters.h"
#include "framework/json/JsonValue.h"

namespace Korvel::Merge {

/// An impression's revenue as event parameters: "value" is a number, and all the rest are texts.
EventParameters ToAdParameters(const JsonMap& revenue);

} // namespace Korvel::Merge
