#pragma once

#include "data/inbox/PlayerMessages.h"
#include "engine/scene/Templates.h"
#include "engine/ui/LayoutGroups.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Engine {
class ScrollView;
}

namespace Korvel::Merge {

class InboxItem;

/// Lists the player's messages. An inbox may hold thousands, so rows exist only for those in view and a few beside
/// them, and the column's padding stands in for the rest: the list scrolls as if every row were there.
class InboxPopup : public BasePopup {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Ref<UIButton> ReadAllButton;
        Ref<Node> EmptyInbox;
        Ref<ScrollView> Scroll;
        /// A column of the rows, all of the same height.
        Ref<LinearLayout> Container;
        Template<InboxItem> Prefab;
    };

    Event<InboxItem&, std::shared_ptr<MessageData>> Readed;
    Event<InboxPopup&> ReadAndClaimAllClick;

    explicit InboxPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    void UpdateData(MessageList messages);
    void UpdateVisual();
    void UpdateTime();

private:
    /// The rows that are kept on either side of those in view, so that a slow scroll shows no gap.
    static constexpr int SpareRows = 1;

    void OnCreated() override;
    void OnShow() override { Rebuild(); }
    /// The rows as they would show now, which the showing makes again.
    void OnWarm() override { Rebuild(); }
    void Rebuild();
    /// Gives the messages in view their rows, and leaves the others to the padding.
    void ShowRowsInView();
    Ref<InboxItem> MakeRow();
    void UpdateReadAllButton();

    Wiring _wiring;
    MessageList _datas;
    /// The rows of the messages from `_first` on, in order.
    std::vector<Ref<InboxItem>> _items;
    std::size_t _first = 0;
    /// The column's own padding and the distance from one row's top to the next one's.
    Insets _padding;
    float _pitch = 0;
};

} // namespace Korvel::Merge
