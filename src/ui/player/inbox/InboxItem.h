#pragma once

#include <memory>

#include "framework/core/BaseComponent.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class MessageData;
class RewardsContainer;

/// Fills the container with the message's rewards, ticked once they have been claimed.
void ShowMessageRewards(RewardsContainer& container, const MessageData& message);

/// One row of the inbox, clicked through the UIButton on its node.
class InboxItem : public BaseComponent {
public:
    struct Wiring {
        Ref<Text> HeaderText;
        Ref<Text> ExpiresText;
        Ref<RewardsContainer> Rewards;
        /// Lies over a message that has been read.
        Ref<Node> Dark;
        Ref<Node> Icon;
        Ref<Node> IconRead;
    };

    Event<InboxItem&, std::shared_ptr<MessageData>> Click;

    explicit InboxItem(Wiring wiring) : _wiring(wiring) {}

    void Initialize(std::shared_ptr<MessageData> message);
    const std::shared_ptr<MessageData>& Message() const { return _data; }
    void UpdateVisual();
    void UpdateTime();

private:
    void OnCreated() override;

    Wiring _wiring;
    std::shared_ptr<MessageData> _data;
};

} // namespace Korvel::Merge
