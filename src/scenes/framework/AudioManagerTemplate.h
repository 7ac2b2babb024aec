#pragma once

#include "framework/audio/AudioManager.h"

namespace Korvel::Merge {

/// The music and every sound of AudioType, for the first scene to install in the AudioService.
Ref<AudioManager> BuildAudioManager(Node& parent);

} // namespace Korvel::Merge
