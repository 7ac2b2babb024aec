#pragma once

#include "simulator/tabs/TestTab.h"

namespace Korvel::Merge {
class MergeItemInput;
}

namespace Korvel::Merge::Test {

/// Taps one producer so many times, and reports how often each item is left over. It cannot be cancelled.
class WeightTest : public TestTab {
public:
    WeightTest(Controls controls, Ref<MergeItemInput> producer, Ref<InputField> tapCount)
        : TestTab(std::move(controls)), _producer(producer), _tapCount(tapCount) {}

    /// Fills the picker's list.
    Routine Initialize();

private:
    std::optional<TaskLogger::Settings> ReadInputs() override;
    void ResetInputs() override;
    void ResetToggles() override {}
    Routine Simulate(int userCount) override;
    Routine AppendPercent(const Users& users, const std::string& id);

    Ref<MergeItemInput> _producer;
    Ref<InputField> _tapCount;
};

} // namespace Korvel::Merge::Test
