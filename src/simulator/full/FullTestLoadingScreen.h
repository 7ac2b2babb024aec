#pragma once

#include "data/sync/RemoteDataService.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {
class LoadingComponent;
}

namespace Korvel::Merge::Test {

/// Signs in and synchronises as the game does, but sends no saves, and never answers a request for one.
class TestRemoteDataService : public RemoteDataService {
    void OnSaved(DateTime, SaveCallback) override {}
};

/// A loading screen that knows only success, and then opens the next scene.
class FullTestLoadingScreen : public BaseComponent {
public:
    explicit FullTestLoadingScreen(Ref<LoadingComponent> loadingComponent) : _loadingComponent(loadingComponent) {}

private:
    void OnStart() override;
    void OnDestroy() override;
    void Service_Completed();

    Ref<LoadingComponent> _loadingComponent;
    std::shared_ptr<TestRemoteDataService> _service;
};

} // namespace Korvel::Merge::Test
