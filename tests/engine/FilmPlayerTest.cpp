/*
 * Plays a film with its sound through a stop and a full run, and gathers the player's events in a
 * trace to show that Ended comes once, after the full length.
 */
#include "engine/animation/FilmPlayer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace Korvel::Engine {
namespace {

TEST(FilmPlayerTest, EndsOnceAfterItsLengthAndNeverWhenStopped) {
    Application application;
    const auto node = Scene::Root().AddChild("Film", Placement::Fill());
    const auto audio = node->Add<AudioSource>();
    const auto player = node->Add<FilmPlayer>({.Film = "Intro", .Screen = node});
    const float length = Film::Load("Intro").Duration();
    std::string trace;
    player->SetAudioSource(audio);
    player->Prepared.Subscribe([&] { trace += "prepared "; });
    player->Ended.Subscribe([&] {
        // The player must already count as stopped here, and the handler may destroy the player's
        // own node.
        trace += player->IsPlaying() ? "playing " : "ended ";
        node->DestroyNow();
    });

    player->Play();
    application.Run(1);
    EXPECT_TRUE(audio->IsPlaying());
    player->Stop();
    EXPECT_FALSE(audio->IsPlaying());
    application.Run(length);

    player->Play();
    // A step of 600 straight after Play must not use up the film, which still runs its whole
    // length.
    application.Step(600);
    application.Run(length - 0.5);
    // Holds one "prepared" for two plays, and no "ended" from the stopped one.
    EXPECT_EQ(trace, "prepared ");
    application.Run(1);
    EXPECT_EQ(trace, "prepared ended ");
}

} // namespace
} // namespace Korvel::Engine
