/*
 * Answers static lookups from one shared state, which holds the current App and the keys that lock
 * input. An App takes over as the current one when it is created. The keys are kept beside the
 * instance, not in it, so input can be locked and released with no App at all.
 */
#include "widgets/App.h"

#include <set>

#include "engine/core/Statics.h"
#include "engine/ui/Input.h"

namespace Korvel::Merge {

namespace {

struct State {
    Ref<App> Instance;
    std::set<std::string> LockKeys;
};

Static<State> state;

// Takes a pointer to a member of Wiring, so that one null check serves all the getters that use
// it.
template <class T>
Ref<T> Part(Ref<T> App::Wiring::*member) {
    return state->Instance ? state->Instance->Parts().*member : Ref<T>();
}

} // namespace

void App::OnCreated() {
    state->Instance = this;
}

Ref<Node> App::GetCanvas() {
    return Part(&Wiring::Canvas);
}

std::optional<CanvasScaler> App::GetCanvasScaler() {
    return state->Instance ? std::optional(state->Instance->_wiring.Scaler) : std::nullopt;
}

Ref<SkipButton> App::GetSkipButton() {
    return Part(&Wiring::SkipButton);
}

Ref<UIButton> App::GetPlayButton() {
    return Part(&Wiring::PlayButton);
}

Ref<BaseGameManager> App::GetManager() {
    return Part(&Wiring::Manager);
}

void App::InstallPart(const void* key, std::any part) {
    if (state->Instance)
        state->Instance->_parts.insert_or_assign(key, std::move(part));
}

// The pointer leads into the map itself. It stays valid while other parts are installed, since
// unordered_map does not move its elements.
const std::any* App::FindPart(const void* key) {
    if (!state->Instance)
        return nullptr;
    const auto found = state->Instance->_parts.find(key);
    return found == state->Instance->_parts.end() ? nullptr : &found->second;
}

float App::GetReferenceAspect() {
    const auto scaler = GetCanvasScaler();
    // A resolution of 1080 by 1920 gives 0.5625.
    return scaler ? scaler->ReferenceResolution.X / scaler->ReferenceResolution.Y : 0;
}

Vector2 App::ReferenceSize() {
    return GetManager()->CellSize();
}

void App::DisabledEventSystem(const std::string& key) {
    state->LockKeys.insert(key);
    Input::SetEnabled(false);
}

void App::EnabledEventSystem(const std::string& key) {
    state->LockKeys.erase(key);
    // With keys A and B held, releasing A leaves input off, and releasing B then turns it on.
    Input::SetEnabled(state->LockKeys.empty());
}

} // namespace Korvel::Merge
