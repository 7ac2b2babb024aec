#pragma once

#include <memory>

#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class MessageData;
class RewardsContainer;

/// Shows one message, with its rewards to collect.
class InboxItemDetailsPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<Text> HeaderText;
        Ref<Text> DescriptionText;
        /// Each of these two has a parent of its own, which is hidden with it.
        Ref<RewardsContainer> Rewards;
        Ref<UIButton> CollectButton;
        /// The height past which the description is cut, which the player can still scroll through.
        float LongestDescription = 0;
    };

    Event<InboxItemDetailsPopup&, std::shared_ptr<MessageData>> Claimed;

    explicit InboxItemDetailsPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(wiring) {}

    RewardsContainer& GetRewardsContainer() const { return _wiring.Rewards; }
    void Initialize(std::shared_ptr<MessageData> message);
    void UpdateVisual();
    void OnCollectButtonClick() { Claimed.Raise(*this, _data); }

private:
    void OnCreated() override;
    void OnShow() override { UpdateVisual(); }

    Wiring _wiring;
    std::shared_ptr<MessageData> _data;
};

} // namespace Korvel::Merge
