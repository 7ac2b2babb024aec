#pragma once

#include "framework/core/BaseComponent.h"
#include "widgets/lists/TabView.h"

namespace Korvel::Merge {
class AdminDataService;
class UIButton;
} // namespace Korvel::Merge

namespace Korvel::Merge::Test {

class CustomerTaskTest;
class TaskLogger;
class WeightTest;

/// The root of the simulator's scene: it loads the tables, prepares the tabs, and holds them still during a run.
class Test : public BaseComponent {
public:
    struct Wiring {
        Ref<UI::TabView> TabView;
        Ref<CustomerTaskTest> CustomerTab;
        Ref<WeightTest> WeightTab;
        Ref<TaskLogger> Logger;
        Ref<UIButton> RefreshButton;
    };

    explicit Test(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnStart() override;
    Routine Prepare();
    void Service_Completed();
    void RefreshButton_Click();

    Wiring _wiring;
    std::shared_ptr<AdminDataService> _service;
};

} // namespace Korvel::Merge::Test
