#pragma once

#include "engine/core/Ref.h"
#include "widgets/queue/QueueCommand.h"

namespace Korvel::Merge {

class BaseOfferData;
class OfferManager;

/// The step of the popup queue that proposes the logged-in offer. It ends however the popup goes, and at once if there
/// is nothing to propose.
class OfferQueueCommand : public QueueCommand {
public:
    /// Without a record, the step first creates the offers.
    OfferQueueCommand(Ref<OfferManager> manager, std::shared_ptr<BaseOfferData> offerData)
        : _offerManager(manager), _offerData(std::move(offerData)) {}

private:
    void OnBegin() override;
    void OnDestructed() override;
    void Popup_HideCompleted();

    Ref<OfferManager> _offerManager;
    std::shared_ptr<BaseOfferData> _offerData;
};

} // namespace Korvel::Merge
