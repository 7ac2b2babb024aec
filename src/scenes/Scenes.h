#pragma once

namespace Korvel::Merge {

/// Registers every scene and named template. The first scene is the one a player starts in.
void RegisterScenes();

} // namespace Korvel::Merge
