#pragma once

#include "data/counters/IntValueSubscriber.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class LevelUpPopup;
class Reward;
class XPCollector;

/// Turns experience into levels, grants their rewards and drives the top bar's experience bar.
class LevelManager : public BaseComponent, public ISubscriber<XPSubscriberMessage> {
public:
    /// Around the flight of a level-up popup's rewards.
    Event<> CollectStarted;
    Event<> CollectCompleted;
    /// The bar has caught up with the player's level and experience.
    Event<> Completed;
    /// With the level reached, once however many were gained.
    Event<int> Changed;

    explicit LevelManager(Ref<XPCollector> xpCollector) : _xpCollector(xpCollector) {}

    void Initialize();

    /// For leaving that level. They are the table's own.
    static std::vector<std::shared_ptr<Reward>> GetRewards(int level);
    /// Grants the rewards for leaving that level, and reports the next one as reached.
    static void ExecuteRewards(int level);

    /// From the opening of a level-up popup until its rewards have landed.
    bool IsLevelUp() const { return _isLevelUp; }
    bool HasCaughtUp() const;
    /// Sends the bar on its way to the player's experience, or raises Completed if it is there.
    void CatchUp();

    void ShowLevelUpPopup(int level);
    /// The player's profile, or its editor while they have never saved one.
    static void ShowLevelPopup(int level);

private:
    void OnReceiveMessage(const XPSubscriberMessage&) override { GainLevels(); }
    void GainLevels();
    void PrepareBar(int value);
    bool IsBarFull() const;
    void XPCollector_ValueChanged();
    void Popup_Claimed(LevelUpPopup& popup);

    Ref<XPCollector> _xpCollector;
    bool _isLevelUp = false;
};

} // namespace Korvel::Merge
