/*
 * Brings up the services that the test scene needs and moves on to it once the remote data has
 * arrived. OnStart prepares the cache, the coroutines and the loading component before it starts
 * the service; the rest waits for Service_Completed.
 */
#include "simulator/full/FullTestLoadingScreen.h"

#include "data/config/DataService.h"
#include "engine/scene/Scene.h"
#include "flow/startup/GameInitializer.h"
#include "flow/startup/LoadingComponent.h"
#include "framework/routines/CoroutineManager.h"

namespace Korvel::Merge::Test {

void FullTestLoadingScreen::OnStart() {
    BaseComponent::OnStart();
    GameInitializer::InitCacheSystem();
    CoroutineManager::Initialize(this);
    _loadingComponent->Initialize();
    _service = std::make_shared<TestRemoteDataService>();
    // Subscribed before the service starts, so that a completion raised during Initialize is not
    // missed.
    _service->Completed.Subscribe(this, &FullTestLoadingScreen::Service_Completed);
    _service->Initialize();
}

void FullTestLoadingScreen::OnDestroy() {
    CoroutineManager::Stop();
    BaseComponent::OnDestroy();
}

void FullTestLoadingScreen::Service_Completed() {
    DataService::Initialize(_service);
    GameInitializer::Init();
    Scene::Current().Load(Scene::Current().ActiveIndex() + 1);
}

} // namespace Korvel::Merge::Test
