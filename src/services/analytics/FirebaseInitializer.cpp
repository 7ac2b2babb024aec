/*
 * Runs the dependency check of the app-analytics platform and keeps its outcome in one static
 * state that the static queries read. Init either raises the event at once or hands over a
 * callback that ends in Check_Answered. OnCreated must have registered the instance before Init
 * passes the permission test, because it is dereferenced there.
 */
#include "services/analytics/FirebaseInitializer.h"

#include "engine/core/Statics.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/PlayerPrefsKey.h"

namespace Korvel::Merge {

namespace {

/// Above this API level the system must permit notifications before the platform may start.
constexpr int LastLevelWithoutPermission = 32;

struct State {
    Ref<FirebaseInitializer> Instance;
    Event<> Initialized;
    bool IsInitialized = false;
    bool IsDependencyChecked = false;
};

Static<State> state;

} // namespace

Event<>& FirebaseInitializer::Initialized() {
    return state->Initialized;
}

void FirebaseInitializer::Init() {
    // At level 33 with a stored answer of 0 the event is raised and both flags stay as they were,
    // so listeners must read IsInitialized and not take the event for success.
    if (Device::ApiLevel() > LastLevelWithoutPermission && !IsAccess())
        return state->Initialized.Raise();
    FirebaseInitializer& instance = *state->Instance;
    // With no check registered the answer is CheckFailed, so the event still comes.
    if (IDependencyCheck* check = Sdk::Find<IDependencyCheck>())
        check->CheckAndFix(WhileAlive(&instance, &FirebaseInitializer::Check_Answered));
    else
        instance.Check_Answered(DependencyStatus::CheckFailed);
}

bool FirebaseInitializer::IsInitialized() {
    return state->IsInitialized;
}

bool FirebaseInitializer::IsDependencyChecked() {
    return state->IsDependencyChecked;
}

bool FirebaseInitializer::IsAccess() {
    return Preferences::GetInt(PlayerPrefsKey::PushNotification) != 0;
}

void FirebaseInitializer::OnCreated() {
    // A second copy removes its own node, and the first stays registered.
    if (state->Instance)
        return GetNode().Destroy();
    state->Instance = this;
    Scene::Current().KeepAcrossLoads(GetNode());
}

void FirebaseInitializer::Check_Answered(DependencyStatus status) {
    // Both flags are set before the event, since listeners query them from their handlers.
    state->IsInitialized = status == DependencyStatus::Available;
    state->IsDependencyChecked = true;
    state->Initialized.Raise();
}

} // namespace Korvel::Merge
