#pragma once

#include "flow/tutorials/features/FeatureTutorial.h"

namespace Korvel::Merge {

class BaseMapQuest;
class Customer;

/// Has the player collect their first tool, and find it again in the inventory. A player who had collected it before a
/// restart goes on with the inventory button, which leads to the tab again.
class ToolTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    /// Once the tool has been collected.
    static constexpr int InventoryStep = 1;

    bool Check(Item& item) override;
    /// Without a tool, once it has been collected.
    void Resume() override;
    void OnBegin() override;
    Routine ShowToolStep();
    Routine CollectTool();
    void ShowInventoryStep();
    Routine ShowTabStep();

    /// What the input is locked for has come: the tool's icon, or the popup.
    bool _hasArrived = false;
};

/// Points out the first customer who pays in tools.
class ToolCustomerTutorial : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    void Manager_Initialized() override;
    void TaskManager_Initialized();
    void OnBegin() override { StartRoutine(ShowCustomer()); }
    Routine ShowCustomer();

    Ref<Customer> _customer;
    bool _isInView = false;
};

/// Points out the first quest that is paid in tools.
class ToolQuestTutorial : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    void Manager_Initialized() override;
    void MapManager_QuestShowCompleted(BaseMapQuest& quest);
    void OnBegin() override;
    void OnEnd() override;
    Routine ShowQuest();

    Ref<BaseMapQuest> _quest;
    bool _isInView = false;
};

} // namespace Korvel::Merge
