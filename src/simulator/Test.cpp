#include "simulator/Test.h"

#include "data/config/DataService.h"
#include "data/sync/AdminDataService.h"
#include "engine/scene/Scene.h"
#include "framework/routines/CoroutineManager.h"
#include "simulator/tabs/CustomerTaskTest.h"
#include "simulator/tabs/LevelProducers.h"
#include "simulator/tabs/WeightTest.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/overlays/Loading.h"

namespace Korvel::Merge::Test {

void Test::OnStart() {
    BaseComponent::OnStart();
    _wiring.TabView->SetSelectedIndex(0);
    Loading::Show();
    CoroutineManager::Initialize(this);

    _wiring.Logger->Began.Subscribe(this, [this] { _wiring.TabView->SetSelectable(false); });
    _wiring.Logger->Completed.Subscribe(this, [this] { _wiring.TabView->SetSelectable(true); });
    _wiring.RefreshButton->Click.Subscribe(this, &Test::RefreshButton_Click);

    _service = std::make_shared<AdminDataService>();
    _service->Completed.Subscribe(this, &Test::Service_Completed);
    _service->Initialize();
}

void Test::Service_Completed() {
    DataService::Initialize(_service);
    LevelProducers::Load(*_service);
    StartRoutine(Prepare());
}

Routine Test::Prepare() {
    co_await _wiring.CustomerTab->Initialize();
    co_await _wiring.WeightTab->Initialize();
    co_await _wiring.Logger->InitializeProducedItems();
    Loading::Hide();
}

/// The new scene reads the tables from their files again.
void Test::RefreshButton_Click() {
    Loading::Show();
    Scene::Current().Load(Scene::Current().ActiveIndex());
}

} // namespace Korvel::Merge::Test
