/*
 * Hosts the real game mode and customer manager in a scene of their own. OnCreated installs both
 * and sets up the cache and the coroutines, then OnStart launches the Initialize routine. That
 * routine prepares the levels, lets a frame pass, shows the top bar and ends in Init, which loads
 * the board and opens it.
 */
#include "simulator/full/FullTestManager.h"

#include "board/Board.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/mode/GameMode.h"
#include "engine/scene/Application.h"
#include "flow/game/GameManager.h"
#include "flow/startup/GameInitializer.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/transitions/Transitions.h"
#include "meta/level/LevelManager.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge::Test {

Vector2 FullTestManager::CellSize() const {
    return _wiring.Mode->GetBoard().CellSize();
}

void FullTestManager::Begin() {
    _wiring.Mode->Begin();
}

void FullTestManager::OnCreated() {
    App::Install(_wiring.Mode);
    App::Install(_wiring.TaskManager);
    GameInitializer::InitCacheSystem();
    CoroutineManager::Initialize(this);
    Application::SetTargetFrameRate(60);
    _wiring.StartButton->Click.Subscribe(this, &FullTestManager::StartButton_Click);
}

void FullTestManager::OnStart() {
    BaseGameManager::OnStart();
    StartRoutine(Initialize());
}

// Ends what OnCreated set up with CoroutineManager::Initialize, ahead of the base class's own
// teardown.
void FullTestManager::OnDestroy() {
    CoroutineManager::Stop();
    BaseGameManager::OnDestroy();
}

Routine FullTestManager::Initialize() {
    GameManager::PrepareCollector();
    _wiring.LevelManager->Initialize();
    co_await Wait::NextFrame();
    Transitions::TopBar().ChangeVisibility(true, true);
    Init();
}

/// No record service is installed, so what is played here leaves the saved board as it was.
void FullTestManager::Init() {
    _wiring.Mode->Initialize(_wiring.Mode->LoadBoard());
    // The customers are given the mode, so the mode must have its board by now. Begin comes after
    // both, and OnInitialized is called last, when the screen has been opened.
    _wiring.TaskManager->Initialize(*_wiring.Mode);
    Begin();
    OnInitialized();
}

void FullTestManager::StartButton_Click() {
    _isBegan = !_isBegan;
    _wiring.StartButton->SetText(_isBegan ? "Cancel" : "Start");
}

} // namespace Korvel::Merge::Test
