#pragma once

#include "framework/dragdrop/IDroppable.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

class Board;
class InventoryPopup;
class Item;

/// Opens the inventory, and stores the items that are dropped on it.
class InventoryButton : public UIButton, public IDroppable {
public:
    struct Wiring {
        Ref<Merge::Board> Board;
        Ref<Node> IconOpen;
        Ref<Node> IconClose;
    };

    /// The item has been stored, and is back in its pool.
    Event<InventoryButton&, Item&> Dropped;

    explicit InventoryButton(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Whether it looks open.
    void SetActive(bool isOpen);
    void OnDrop(const PointerEvent& pointer) override;

private:
    void OnCreated() override;
    void OnButtonClick() override;
    void Refuse(Item& item, const std::string& message);

    Wiring _wiring;
    Ref<InventoryPopup> _popup;
};

} // namespace Korvel::Merge
