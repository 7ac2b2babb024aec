/*
 * Plays the film, then hides its screen and runs the fade of the text, and ends the step one
 * second after that fade. OnEnd clears up whichever of these stages has been reached.
 */
#include "flow/intro/Intro1.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "framework/routines/Yielders.h"

namespace Korvel::Merge {

void Intro1::OnCreated() {
    FilmPlayer& player = _wiring.VideoPlayer;
    player.SetAudioSource(player.GetNode().Add<AudioSource>(0.5f));
    player.Ended.Subscribe(this, &Intro1::VideoPlayer_Ended);
}

void Intro1::VideoPlayer_Ended() {
    _wiring.Video->SetActive(false);
    _wiring.VideoPlayer->SetEnabled(false);
    _wiring.TextFadeTweener->Completed.Subscribe(this, [this] { StartRoutine(Linger()); });
    _wiring.TextFadeTweener->Play();
}

Routine Intro1::Linger() {
    co_await Yielders::Get(1);
    End();
}

void Intro1::OnEnd(bool) {
    // Stops a Linger that is still waiting, which would otherwise call End on a step that is
    // already over.
    StopAllRoutines();
    _wiring.VideoPlayer->Stop();
    _wiring.TextFadeTweener->Completed.Unsubscribe(this);
    Destruct();
}

} // namespace Korvel::Merge
