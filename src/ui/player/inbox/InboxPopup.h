#pragma once

#include "data/inbox/PlayerMessages.h"
#include "engine/scene/Templates.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

class InboxItem;

/// Lists the player's messages.
class InboxPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<UIButton> ReadAllButton;
        Ref<Node> EmptyInbox;
        Ref<Node> Scroll;
        Ref<Node> Container;
        Template<InboxItem> Prefab;
    };

    Event<InboxItem&, std::shared_ptr<MessageData>> Readed;
    Event<InboxPopup&> ReadAndClaimAllClick;

    explicit InboxPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    void UpdateData(MessageList messages);
    void UpdateVisual();
    void UpdateTime();

private:
    void OnCreated() override;
    void OnShow() override { Rebuild(); }
    void Rebuild();
    void UpdateReadAllButton();

    Wiring _wiring;
    MessageList _datas;
    std::vector<Ref<InboxItem>> _items;
};

} // namespace Korvel::Merge
