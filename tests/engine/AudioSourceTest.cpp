/*
 * Checks how long a source counts as playing, by running the application for fractions of a clip's
 * length, and which calls report a missing clip. The last test covers reading a clip ahead of its
 * load.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Korvel::Engine {
namespace {

// The application is declared first, so it exists before the source joins the scene and outlives
// the reference to it.
class AudioSourceTest : public testing::Test {
protected:
    Application _application;
    Ref<AudioSource> _source = Scene::Root().AddChild("Source")->Add<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsTimeInSilence) {
    const float length = AudioDevice::Load("LevelUp");
    _source->SetClip("LevelUp");
    _source->SetPitch(2);
    _source->SetLoop(true);
    _source->Play();
    // At pitch 2 this plays 2.2 clips, so 0.8 of a clip is left when the loop ends, or 0.4 of the
    // length in time. A further 0.3 is still within it, and 0.2 more goes past the end.
    _application.Run(length * 1.1);
    _source->SetLoop(false);
    _application.Run(length * 0.3);
    EXPECT_TRUE(_source->IsPlaying());
    _application.Run(length * 0.2);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapNeverLoopAndEndWithTheirSource) {
    const float length = AudioDevice::Load("LevelUp");
    _source->SetLoop(true);
    _source->PlayOneShot("LevelUp");
    _source->PlayOneShot("ButtonTap");
    // The source is set to loop, yet the one-shots end on time.
    _application.Run(length - 0.1);
    EXPECT_TRUE(_source->IsPlaying());
    _application.Run(0.2);
    EXPECT_FALSE(_source->IsPlaying());

    _source->PlayOneShot("LevelUp");
    _source->GetNode().SetActive(false);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsAnErrorEvenInSilence) {
    EXPECT_THROW(_source->PlayOneShot("Nothing"), AssetError);
    EXPECT_THROW(_source->SetClip("Nothing"), AssetError);
    // Reading it ahead leaves the error to the load.
    EXPECT_NO_THROW(AudioDevice::ReadAhead("Nothing"));
    EXPECT_THROW(_source->SetClip("Nothing"), AssetError);
}

/// The music is read on another thread while the splash shows, and the clip that comes of it is the one a load reads.
TEST(AudioDeviceTest, AClipReadAheadIsTheOneALoadReads) {
    float length = 0;
    {
        const Application application;
        length = AudioDevice::Load("MusicHome");
    }
    // Rules out a length of 0, with which the comparisons below would prove little.
    ASSERT_GT(length, 10);
    const Application application;
    AudioDevice::ReadAhead("MusicHome");
    // Asking twice, or again after the load, must not change the clip.
    AudioDevice::ReadAhead("MusicHome");
    EXPECT_EQ(AudioDevice::Load("MusicHome"), length);
    AudioDevice::ReadAhead("MusicHome");
    EXPECT_EQ(AudioDevice::Load("MusicHome"), length);
}

} // namespace
} // namespace Korvel::Engine
