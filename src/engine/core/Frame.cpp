#include "engine/core/Frame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Korvel::Engine::Frame {

namespace {

struct State {
    std::array<Event<>, static_cast<int>(FramePhase::Commit) + 1> Phases;
    std::vector<Action> Posts;
    bool RedrawRequested = true;
    /// The highest rate of the ambient motions that changed since the last picture, and of the one under way.
    double AmbientRate = 0;
    double ActiveAmbientRate = 0;
    double LastDrawn = -INFINITY;
};

Static<State> state;
Static<std::vector<std::shared_ptr<const void>>> retired;

} // namespace

Event<>& On(FramePhase phase) {
    return state->Phases[static_cast<int>(phase)];
}

void Post(Action action) {
    state->Posts.push_back(std::move(action));
}

void DrainPosts() {
    for (const Action& action : std::exchange(state->Posts, {}))
        Guarded("a posted call", action);
}

void Retire(std::shared_ptr<const void> object) {
    retired->push_back(std::move(object));
}

void FreeRetired() {
    // Freeing one object may retire another.
    while (!retired->empty())
        std::exchange(*retired, {}).clear();
}

void RequestRedraw() {
    if (state->ActiveAmbientRate > 0)
        state->AmbientRate = std::max(state->AmbientRate, state->ActiveAmbientRate);
    else
        state->RedrawRequested = true;
}

bool TakeRedrawRequest() {
    // Frames come at uneven times, and one a little early is as good as one on time.
    constexpr double Tolerance = 0.25 / 60;
    const double now = Time::Unscaled();
    const bool isAmbientDue = state->AmbientRate > 0 && now - state->LastDrawn >= 1 / state->AmbientRate - Tolerance;
    if (!state->RedrawRequested && !isAmbientDue)
        return false;
    state->RedrawRequested = false;
    state->AmbientRate = 0;
    state->LastDrawn = now;
    return true;
}

AmbientMotion::AmbientMotion(double framesPerSecond) : _outerRate(state->ActiveAmbientRate) {
    // Inside another ambient motion the faster one counts; inside nothing, this one.
    state->ActiveAmbientRate = std::max(_outerRate, framesPerSecond);
}

AmbientMotion::~AmbientMotion() {
    state->ActiveAmbientRate = _outerRate;
}

} // namespace Korvel::Engine::Frame
