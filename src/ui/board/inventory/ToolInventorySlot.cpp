#include "ui/board/inventory/ToolInventorySlot.h"

#include "data/catalogues/ItemVisuals.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/board/itempopup/InfoPopupManager.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void ToolInventorySlot::OnCreated() {
    _wiring.InfoButton->Click.Subscribe(this, &ToolInventorySlot::InfoButton_Click);
}

void ToolInventorySlot::Visibility(bool visible) {
    _wiring.Icon->GetNode().SetActive(visible);
    _wiring.Locked->SetActive(!visible);
    if (visible)
        _wiring.Icon->SetSprite(ItemVisualDataManager::GetItemData(GetProduct()).value_or(ItemVisualData()).Sprite);
}

void ToolInventorySlot::SetValue(int amount) {
    _wiring.Amount->SetText(std::to_string(amount));
}

void ToolInventorySlot::InfoButton_Click() {
    InfoPopup& popup = InfoPopupManager::GetPopup(GetProduct(), false);
    InfoPopupManager::EnabledProducerInfo(GetProduct());
    popup.EnabledHeaders(false);
    popup.Show();
}

} // namespace Korvel::Merge
