#pragma once

#include "simulator/engine/TaskLogger.h"

namespace Korvel::Engine {
class InputField;
class Toggle;
} // namespace Korvel::Engine

namespace Korvel::Merge {
class UIButton;
}

namespace Korvel::Merge::Test {

/// A page of the simulator, which says what to simulate and starts and cancels the run.
class TestTab : public BaseComponent {
public:
    /// What every tab has.
    struct Controls {
        Ref<TaskLogger> Logger;
        Ref<UIButton> ResetButton;
        Ref<UIButton> StartButton;
        Ref<InputField> UserCount;
        Ref<Toggle> DuplicatesToggle;
        Ref<Toggle> RewardsToggle;
    };

protected:
    explicit TestTab(Controls controls) : _controls(std::move(controls)) {}

    static std::optional<int> IntParse(const InputField& input);
    TaskLogger& Logger() const { return _controls.Logger; }

    void OnCreated() override;
    /// The run that the inputs ask for, but for the two switches; nothing if they are not in order.
    virtual std::optional<TaskLogger::Settings> ReadInputs() = 0;
    virtual void ResetInputs() = 0;
    virtual void ResetToggles();
    virtual void SetButtonsInteractable(bool interactable);
    virtual Routine Simulate(int userCount) { return Logger().Begin(userCount); }

private:
    Routine Run(TaskLogger::Settings settings, int userCount);
    void ResetButton_Click();
    void StartButton_Click();

    Controls _controls;
    RoutineHandle _run;
};

} // namespace Korvel::Merge::Test
