#pragma once

#include "simulator/tabs/TestTab.h"

namespace Korvel::Merge {
class MergeItemInput;
}

namespace Korvel::Merge::Test {

/// Serves one customer, who is picked by hand or loaded from the task table.
class CustomerTaskTest : public TestTab {
public:
    using Pickers = std::vector<Ref<MergeItemInput>>;

    struct Wiring {
        Controls Common;
        Pickers OrderInputs;
        Pickers ProducerInputs;
        Ref<UIButton> LoadButton;
        /// The customer's level, step and place in that step.
        Ref<InputField> Level;
        Ref<InputField> Order;
        Ref<InputField> Index;
    };

    explicit CustomerTaskTest(Wiring wiring) : TestTab(wiring.Common), _wiring(std::move(wiring)) {}

    /// Fills the pickers' lists.
    Routine Initialize();
    /// False if the level has no ordinary customer at that place.
    bool LoadOrders(int order, int index);

private:
    static MatchIDs GetSelectedInput(const Pickers& inputs);

    void OnCreated() override;
    std::optional<TaskLogger::Settings> ReadInputs() override;
    void ResetInputs() override;
    void SetButtonsInteractable(bool interactable) override;
    void ResetPickers();
    void LoadProducers();
    void SelectProducer(MergeItemInput& picker, const std::string& id) const;
    void LoadButton_Click();

    Wiring _wiring;
};

} // namespace Korvel::Merge::Test
