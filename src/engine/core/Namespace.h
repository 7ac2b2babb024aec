#pragma once

namespace Korvel::Engine {}

namespace Korvel {

// The engine is the vocabulary of everything built on it, so its names need no prefix anywhere below Korvel.
using namespace Engine;

} // namespace Korvel
