/*
 * Plays music and effects through three spawned sources and checks which source gets which clip,
 * how indexes are clamped and how the master volume fades. The sources are declared before the
 * manager because its wiring refers to them.
 */
#include "framework/audio/AudioManager.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/audio/AudioSourceData.h"

namespace Korvel {
namespace {

/// Any shipped sound serves as a clip.
std::string Clip(std::size_t index) {
    // The set sorts the names and drops duplicates, so an index means the same clip on each call.
    // With too few sounds, at() throws.
    std::set<std::string> names;
    for (const std::filesystem::path file : Assets::List("sounds")) {
        if (file.extension() == ".wav")
            names.insert(file.stem());
    }
    return std::vector(names.begin(), names.end()).at(index);
}

class AudioManagerTest : public FrameworkTest {
protected:
    Ref<AudioSource> _music = Spawn<AudioSource>();
    Ref<AudioSource> _first = Spawn<AudioSource>();
    Ref<AudioSource> _last = Spawn<AudioSource>();
    // "Merge" is listed under both sources on purpose, to show which entry counts.
    Ref<AudioManager> _audio = Spawn<AudioManager>(AudioManager::Wiring{
        .Master = _music,
        .MasterAudioClips = {Clip(0), Clip(1)},
        .Sfx = {{_first, {{"Merge", {Clip(2), Clip(3)}}}}, {_last, {{"Merge", {Clip(0)}}}}},
    });
};

TEST_F(AudioManagerTest, AnEffectPlaysItsNearestVariantOnItsLastSource) {
    _audio->PlayOneShot("Merge", 0, 1.5f);
    EXPECT_TRUE(_last->IsPlaying() && !_first->IsPlaying());
    EXPECT_EQ(_last->Pitch(), 1.5f);
    // Index 9 is clamped to 1 and -1 to 0. The clips come from the first entry's list, though the
    // last source plays them.
    _audio->Play("Merge", 9);
    EXPECT_EQ(_last->Clip(), Clip(3));
    _audio->Play("Merge", -1);
    EXPECT_EQ(_last->Clip(), Clip(2));

    _audio->SetMuteSfx(true);
    EXPECT_TRUE(_first->Mute() && _last->Mute() && !_music->Mute());
    EXPECT_THAT([&] { _audio->PlayOneShot("Boom"); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("Boom sfx not found.")));
}

TEST_F(AudioManagerTest, AnotherIndexStopsTheMusicAndOneOutsideTheListIsClamped) {
    _audio->PlayMaster();
    // Index 0 is already current, so the music must keep playing.
    _audio->SetCurrentMasterIndex(0);
    EXPECT_TRUE(_music->IsPlaying() && _music->Loop());
    // With two clips, 7 becomes 1 and -3 becomes 0.
    for (const auto& [index, clip] : {std::pair(7, Clip(1)), std::pair(-3, Clip(0))}) {
        _audio->SetCurrentMasterIndex(index);
        EXPECT_FALSE(_music->IsPlaying());
        EXPECT_EQ(_audio->MasterVolume(), 1);
        _audio->PlayMaster();
        EXPECT_EQ(_music->Clip(), clip);
    }
}

TEST_F(AudioManagerTest, AFadeTakesARealSecondAndOutlivesItsHandle) {
    // With game time stopped, the fade can only advance on real time.
    Time::SetScale(0);
    // The returned handle is dropped at once; the fade must still run on to 0.
    _audio->GetMaster()->SetVolume(0);
    _app.Run(0.5);
    EXPECT_GT(_music->Volume(), 0);
    _app.Run(0.6);
    EXPECT_EQ(_music->Volume(), 0);
}

} // namespace
} // namespace Korvel
