#include "scenes/framework/AudioManagerTemplate.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioType.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

namespace {

constexpr float MusicVolume = 0.45f;
constexpr float EffectVolume = 0.9f;

/// An effect's numbered variants, or else the one clip of its own name.
std::vector<std::string> ClipsOf(const std::string& effect) {
    std::vector<std::string> clips;
    while (Assets::Find(fmt::format("sounds/{}-{}.wav", effect, clips.size())))
        clips.push_back(fmt::format("{}-{}", effect, clips.size()));
    return clips.empty() ? std::vector{effect} : clips;
}

} // namespace

Ref<AudioManager> BuildAudioManager(Node& parent) {
    const auto root = parent.AddChild("AudioManager");
    AudioManager::Wiring wiring{.Master = root->Add<AudioSource>(MusicVolume),
                                .MasterAudioClips = {"MusicHome", "MusicSeaside"}};
    // Pitch belongs to the source, so with one each no effect bends another that is still ringing.
    for (const AudioType type : EnumValues<AudioType>()) {
        const std::string name(EnumName(type));
        wiring.Sfx.push_back({root->Add<AudioSource>(EffectVolume), {{name, ClipsOf(name)}}});
    }
    return root->Add<AudioManager>(std::move(wiring));
}

} // namespace Korvel::Merge
