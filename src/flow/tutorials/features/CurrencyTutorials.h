#pragma once

#include "data/counters/IntValueSubscriber.h"
#include "flow/tutorials/features/FeatureTutorial.h"

namespace Korvel::Merge {

class EnergyPopup;

/// Has the player collect their first coin from the board.
class MoneyTutorial : public FeatureTutorial {
public:
    using FeatureTutorial::FeatureTutorial;

private:
    bool Check(Item& item) override;
    void OnBegin() override;
};

/// Has the player merge two coins in place of collecting them.
class MergeMoneyTutorial : public PairTutorial {
public:
    using PairTutorial::PairTutorial;

private:
    bool FindPair() override;
    void OnPairShown() override;
};

/// Leads to the energy popup when the energy first runs out, and makes that refill free. One that the game stopped in
/// the middle of comes back when the board opens with the energy still out, or else when it next runs out.
class FirstNeedMoreEnergyTutorial : public OverlayTutorial, public ISubscriber<EnergySubscriberMessage> {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    void OnInitialize() override;
    void Manager_Initialized() override;
    void BeginIfOut();
    void OnTurn() override { BeginIfOut(); }
    void OnReceiveMessage(const EnergySubscriberMessage&) override;
    void OnBegin() override;
    void Popup_ShowStarted();
    void Popup_ShowCompleted();

    Ref<EnergyPopup> _popup;
};

} // namespace Korvel::Merge
