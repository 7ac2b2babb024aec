#include "ui/board/inventory/InventorySlot.h"

#include "data/catalogues/ItemVisuals.h"
#include "data/items/InventorySlotData.h"
#include "data/items/ItemData.h"
#include "data/prices/Consumer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "widgets/buttons/BaseConsumerButton.h"

namespace Korvel::Merge {

void InventorySlot::OnCreated() {
    _wiring.BuyButton->Executed.Subscribe(this, [this](UIButton&, bool isPaid) { Executed.Raise(*this, isPaid); });
    _wiring.BuyButton->NonExecuted.Subscribe(this, [this] { NonExecuted.Raise(*this); });
    _wiring.IconButton->Click.Subscribe(this, [this] { IconClick.Raise(*this); });
}

void InventorySlot::Initialize(const InventorySlotData& data, bool isLockedSeen) {
    const bool isLocked = data.Consumer != nullptr;
    const bool hasItem = data.Item && !isLocked;
    _wiring.Container->SetActive(true);
    _wiring.Locked->SetActive(isLocked);
    _wiring.BuyButton->GetNode().SetActive(isLocked && !isLockedSeen);
    _wiring.IconButton->GetNode().SetActive(hasItem);
    if (isLocked) {
        _consumer = data.Consumer;
        _wiring.BuyButton->Initialize(_consumer, "InventorySlot");
    }
    if (hasItem)
        _wiring.Icon->SetSprite(ItemVisualDataManager::GetItemData(*data.Item).value_or(ItemVisualData()).Sprite);
}

int InventorySlot::Currency() const {
    return _consumer ? _consumer->Amount() : 0;
}

std::string InventorySlot::CurrencyName() const {
    return _consumer ? _consumer->Name() : "money";
}

} // namespace Korvel::Merge
