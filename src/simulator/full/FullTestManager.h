#pragma once

#include "widgets/BaseGameManager.h"

namespace Korvel::Merge {
class CustomerTaskManager;
class GameMode;
class LevelManager;
class UIButton;
} // namespace Korvel::Merge

namespace Korvel::Merge::Test {

/// Runs the real board, its customers and the top bar, with no maps, menus or lessons around them.
class FullTestManager : public BaseGameManager {
public:
    struct Wiring {
        Ref<Merge::GameMode> Mode;
        Ref<CustomerTaskManager> TaskManager;
        Ref<Merge::LevelManager> LevelManager;
        Ref<UIButton> StartButton;
    };

    explicit FullTestManager(Wiring wiring) : _wiring(std::move(wiring)) {}

    Ref<Merge::GameMode> GameMode() const { return _wiring.Mode; }
    Ref<CustomerTaskManager> TaskManager() const { return _wiring.TaskManager; }
    Ref<Merge::LevelManager> LevelManager() const { return _wiring.LevelManager; }
    Vector2 CellSize() const override;

    /// Opens the board screen.
    void Begin();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine Initialize();
    void Init();
    void StartButton_Click();

    Wiring _wiring;
    bool _isBegan = false;
};

} // namespace Korvel::Merge::Test
