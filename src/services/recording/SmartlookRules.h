#pragma once

#include <memory>
#include <string_view>

#include "data/counters/IntValueSubscriber.h"
#include "services/recording/SmartlookRule.h"

namespace Korvel::Merge {

class BaseMapQuest;
class IPopup;
class MapManager;

/// The rule of that name in the title settings, or null.
std::shared_ptr<SmartlookRule> CreateSmartlookRule(std::string_view name);

/// Starts when the popup for missing diamonds opens.
class OutOfDiamondSmartlookRule : public SmartlookRule {
    void OnInitialized() override;
    void OnCompleted() override;

    Ref<IPopup> _popup;
};

/// Starts when the last energy is spent.
class OutOfEnergySmartlookRule : public SmartlookRule, public ISubscriber<EnergySubscriberMessage> {
    void OnInitialized() override;
    void OnCompleted() override;
    void OnReceiveMessage(const EnergySubscriberMessage&) override;
};

/// Records the first extra quest, once on a device.
class SideGameSmartlookRule : public SmartlookRule {
    void OnInitialized() override;
    void OnCompleted() override;
    void ListenToMaps();
    void MapManager_QuestShowStarted(MapManager&, BaseMapQuest& quest);

    Ref<BaseMapQuest> _quest;
};

/// Starts with a purchase.
class PurchaseSmartlookRule : public SmartlookRule {
    void OnInitialized() override;
    void OnCompleted() override;
};

/// Records the run that created the account.
class NewUserSmartlookRule : public SmartlookRule {
    void OnInitialized() override;
};

/// Records the players listed under "IDs".
class SpecificUserSmartlookRule : public SmartlookRule {
    void OnInitialized() override;
};

/// Starts with an exception whose trace holds the text "Trace".
class ExceptionSmartlookRule : public SmartlookRule {
    void OnInitialized() override;
    void OnCompleted() override;
};

} // namespace Korvel::Merge
