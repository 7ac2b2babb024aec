#pragma once

#include "data/counters/IntValueSubscriber.h"
#include "data/player/ItemCollectionData.h"
#include "engine/scene/Templates.h"
#include "widgets/lists/TabView.h"
#include "widgets/popups/BasePopup.h"

namespace Korvel::Merge {

class Board;
class Character;
class InventoryRow;
class InventorySlot;
class ToolInventorySlot;

/// Shows the items that the player has put aside, and on a second tab the tools.
class InventoryPopup : public BasePopup,
                       public ISubscriber<CollectionItemData>,
                       public ISubscriber<ToolSubscriberMessage> {
public:
    struct Wiring {
        Ref<UIButton> CloseButton;
        Template<InventoryRow> Prefab;
        Ref<Node> Parent;
        Ref<Merge::Character> Character;
        Ref<UI::TabView> TabView;
        std::vector<Ref<ToolInventorySlot>> ToolSlots;
    };

    explicit InventoryPopup(Wiring wiring) : BasePopup(wiring.CloseButton), _wiring(std::move(wiring)) {}

    UI::TabView& TabView() const { return _wiring.TabView; }

    /// Builds the slots. Once, before it is first shown.
    void Initialize(Board& board);
    void Refresh();

private:
    void OnStart() override;
    void OnShow() override;
    void OnReceiveMessage(const CollectionItemData& discovered) override;
    void OnReceiveMessage(const ToolSubscriberMessage& message) override { RefreshToolCount(message.Type); }
    Ref<ToolInventorySlot> FindTool(const std::string& id) const;
    void RefreshToolCount(const std::string& id);
    void Slot_Executed(InventorySlot& slot, bool isPaid);
    void Slot_NonExecuted() { Hide(true); }
    void Slot_IconClick(InventorySlot& slot);

    Wiring _wiring;
    Ref<Board> _board;
    std::vector<Ref<InventorySlot>> _slots;
    bool _isToolsRead = false;
};

} // namespace Korvel::Merge
