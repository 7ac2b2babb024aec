/*
 * Runs the game's frames in a fixed order of phases and keeps the run's focus, pause and quit
 * flags in one static state. The host calls Step, tells of focus and pause, and polls the flag
 * that Quit sets. Changes are stored first, then told to the scene and last to the events'
 * listeners.
 */
#include "engine/scene/Application.h"

#include "engine/core/Frame.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/TimedCall.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

namespace Korvel::Engine {

namespace {

struct State {
    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;
    int TargetFrameRate = 60;
    bool HasFocus = true;
    bool IsPaused = false;
    bool IsQuitRequested = false;
    bool IsQuitting = false;
};

Static<State> state;

} // namespace

Application::Application() {
    Statics::ResetAll();
}

// IsQuitting is set first so that code run by the teardown can see it, and the statics are reset
// last because the teardown still uses them. The Quitting event comes from Shutdown alone.
Application::~Application() {
    state->IsQuitting = true;
    Scene::Current().TearDown(true);
    Statics::ResetAll();
}

void Application::Step(double seconds) {
    Scene& scene = Scene::Current();
    // A frame that makes a part of a scene does nothing else, as the frame that makes a scene at once does nothing
    // between the scene's parts: no game time passes, no input, answer or drawing comes, and nothing is saved.
    if (scene.IsMaking()) {
        scene.LoadRequested();
        Frame::FreeRetired();
        return;
    }
    Time::Advance(seconds);

    Frame::On(FramePhase::Input).RaiseGuarded("the input phase");
    Input::Dispatch();
    scene.RunStarts();
    Frame::On(FramePhase::Services).RaiseGuarded("a service's answer");
    Frame::DrainPosts();
    TimedCall::RunDue();
    scene.RunUpdates();
    Routines::Resume();
    Frame::On(FramePhase::Tweens).RaiseGuarded("an animation");
    scene.RunLateUpdates();
    // Follows everything above that may move or resize a node, and comes before drawing, so that
    // the frame shows the finished layout.
    Layout::Update();
    Frame::On(FramePhase::Draw).RaiseGuarded("drawing");
    Routines::ResumeAtEndOfFrame();
    // What was doomed during the frame lasts until here, after drawing and the last routines. The
    // commit comes at the very end, so it also covers what the destruction and a scene load
    // change.
    scene.DestroyDoomed();
    scene.LoadRequested();
    Frame::FreeRetired();
    Frame::On(FramePhase::Commit).RaiseGuarded("committing the store");
}

// Rounds to whole frames: 0.5 seconds run 30 of them, and less than half a step runs none.
void Application::Run(double seconds) {
    for (int frame = RoundToInt(seconds / FixedStep); frame > 0; --frame)
        Step();
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(state->HasFocus, hasFocus) == hasFocus)
        return;
    // The release may go to another window once focus is lost, so a gesture under way is not left
    // waiting for it.
    if (!hasFocus)
        Input::CancelGesture();
    Scene::Current().NotifyFocus(hasFocus);
    state->FocusChanged.RaiseGuarded("a focus change", hasFocus);
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(state->IsPaused, isPaused) == isPaused)
        return;
    Scene::Current().NotifyPause(isPaused);
    state->PauseChanged.RaiseGuarded("a pause change", isPaused);
}

void Application::Shutdown() {
    if (state->IsQuitting)
        return;
    SetFocus(false);
    SetPaused(true);
    // Set after the focus and pause handlers have run, so they still see IsQuitting as false,
    // while the quit handlers see it as true.
    state->IsQuitting = true;
    Scene::Current().NotifyQuit();
    state->Quitting.RaiseGuarded("quitting");
}

std::string_view Application::Version() {
    return VELMORA_VERSION;
}

bool Application::HasFocus() {
    return state->HasFocus;
}

bool Application::IsPaused() {
    return state->IsPaused;
}

bool Application::IsQuitting() {
    return state->IsQuitting;
}

void Application::Quit() {
    state->IsQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return state->IsQuitRequested;
}

int Application::TargetFrameRate() {
    return state->TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    state->TargetFrameRate = std::max(framesPerSecond, 1);
}

Event<bool>& Application::FocusChanged() {
    return state->FocusChanged;
}

Event<bool>& Application::PauseChanged() {
    return state->PauseChanged;
}

Event<>& Application::Quitting() {
    return state->Quitting;
}

} // namespace Korvel::Engine
