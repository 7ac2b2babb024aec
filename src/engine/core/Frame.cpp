#include "engine/core/Frame.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Korvel::Engine::Frame {

namespace {

struct State {
    std::array<Event<>, static_cast<int>(FramePhase::Commit) + 1> Phases;
    std::vector<Action> Posts;
    bool RedrawRequested = true;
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
    state->RedrawRequested = true;
}

bool TakeRedrawRequest() {
    return std::exchange(state->RedrawRequested, false);
}

} // namespace Korvel::Engine::Frame
