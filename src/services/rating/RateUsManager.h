#pragma once

#include "framework/core/BaseComponent.h"
#include "widgets/queue/QueueCommand.h"

namespace Korvel::Merge {

class LevelManager;
class RateUsPopup;

/// Asks for a review once, when the player reaches the level that the rules name.
class RateUsManager : public BaseComponent {
public:
    explicit RateUsManager(Ref<LevelManager> levelManager) : _levelManager(levelManager) {}

    /// Asks the store, and unless that agrees at once shows the game's own popup as well.
    void ShowReview();
    /// Null until it has been shown.
    Ref<RateUsPopup> Popup() const { return _popup; }

private:
    void OnCreated() override;
    void LevelManager_Changed(int level);
    void Vote(int rate);

    Ref<LevelManager> _levelManager;
    Ref<RateUsPopup> _popup;
    bool _isReviewFlowAvailable = false;
};

/// The step of the popup queue that asks for the review.
class RateUsQueueCommand : public QueueCommand {
public:
    explicit RateUsQueueCommand(Ref<RateUsManager> rateUsManager) : _rateUsManager(rateUsManager) {}

private:
    void OnBegin() override;
    void OnDestructed() override;

    Ref<RateUsManager> _rateUsManager;
};

} // namespace Korvel::Merge
