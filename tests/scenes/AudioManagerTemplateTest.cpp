/*
 * Builds the real audio manager and checks that the clips named in it load and that its master
 * tracks play.
 */
#include "scenes/framework/AudioManagerTemplate.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "framework/audio/AudioType.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {
namespace {

TEST(AudioManagerTemplateTest, EverySoundAndPieceOfMusicCanBePlayed) {
    Application application;
    const auto audio = BuildAudioManager(Scene::Root());
    for (const AudioType type : EnumValues<AudioType>()) {
        // The lookup goes by enumerator name, so an AudioType added without a matching entry in
        // the template fails here.
        for (const std::string& clip : audio->GetAudio(std::string(EnumName(type)))->Clips)
            EXPECT_GT(AudioDevice::Load(clip), 0.05f) << clip;
    }
    EXPECT_GT(audio->GetAudio("Merge")->Clips.size(), 1u);
    for (int index = 0; index < audio->MasterLength(); ++index) {
        // The index must be set first, because PlayMaster takes no argument and plays the current
        // one.
        audio->SetCurrentMasterIndex(index);
        EXPECT_NO_THROW(audio->PlayMaster());
    }
}

} // namespace
} // namespace Korvel::Merge
