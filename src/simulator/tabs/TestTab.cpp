/*
 * Runs the cycle that the test tabs share: read the inputs, simulate, restore the buttons. The
 * derived tabs supply ReadInputs and ResetInputs, while the toggles and the user count are handled
 * here. StartButton_Click collects the settings and starts the Run routine, which holds the
 * buttons until Simulate is done.
 */
#include "simulator/tabs/TestTab.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "widgets/buttons/UIButton.h"

#include <sstream>

namespace Korvel::Merge::Test {

// The whole text must be one number. "12" and " 12 " are read as 12, while "12a", "3.5", an empty
// field and a number too large for an int give nothing.
std::optional<int> TestTab::IntParse(const InputField& input) {
    std::istringstream text(input.GetText());
    int value = 0;
    char rest = 0;
    return text >> value && !(text >> rest) ? std::optional(value) : std::nullopt;
}

void TestTab::OnCreated() {
    _controls.ResetButton->Click.Subscribe(this, &TestTab::ResetButton_Click);
    _controls.StartButton->Click.Subscribe(this, &TestTab::StartButton_Click);
}

void TestTab::ResetToggles() {
    _controls.DuplicatesToggle->SetOn(true);
    _controls.RewardsToggle->SetOn(true);
}

// The start button is left out because it serves as the cancel button during a run.
void TestTab::SetButtonsInteractable(bool interactable) {
    _controls.ResetButton->SetInteractable(interactable);
}

void TestTab::ResetButton_Click() {
    ResetInputs();
    ResetToggles();
    _controls.UserCount->SetText("1");
    Logger().LogClear();
}

void TestTab::StartButton_Click() {
    if (_run) {
        // Cancelling lowers the flag and does not stop the routine, which still has to give the
        // buttons back.
        Logger().IsBegan = false;
        return _controls.StartButton->SetText("Start");
    }
    // The tabs share one engine, which has one current player.
    if (Logger().CurrentRun)
        return;

    const std::optional<int> userCount = IntParse(_controls.UserCount);
    std::optional<TaskLogger::Settings> settings = userCount ? ReadInputs() : std::nullopt;
    if (!settings)
        return;
    settings->IsRewards = _controls.RewardsToggle->IsOn();
    settings->IsDuplicates = _controls.DuplicatesToggle->IsOn();
    // A user count of zero or less is run as one user.
    Logger().CurrentRun = _run = StartRoutine(Run(std::move(*settings), std::max(*userCount, 1)));
}

Routine TestTab::Run(TaskLogger::Settings settings, int userCount) {
    Logger().IsBegan = true;
    _controls.StartButton->SetText("Cancel");
    SetButtonsInteractable(false);
    Logger().LogClear();
    Logger().Initialize(std::move(settings));

    co_await Simulate(userCount);

    Logger().IsBegan = false;
    _controls.StartButton->SetText("Start");
    SetButtonsInteractable(true);
}

} // namespace Korvel::Merge::Test
