/*
 * Shows one ordered item, with a frame that follows from two flags, selected and completed. Select
 * and Complete each store their flag and redraw through UpdateFrame, while a tap raises Click and
 * then passes the product to ShowInfo.
 */
#include "board/customers/CustomerOrderComponent.h"

#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void CustomerOrderComponent::OnCreated() {
    EnabledFlashSalesBadge(false);
    if (_wiring.Button)
        _wiring.Button->Click.Subscribe(this, &CustomerOrderComponent::Button_Click);
}

void CustomerOrderComponent::Initialize(const std::string& id, int order, const Sprite& sprite) {
    _product = {id, order};
    _wiring.Icon->SetSprite(sprite);
    PlayerData::Collection().Add({.ID = id, .Order = order});
}

void CustomerOrderComponent::Select(bool isSelected) {
    // Only a real change is announced, though the frame is redrawn either way.
    if (isSelected != _isSelected)
        SelectChanged.Raise(*this);
    _isSelected = isSelected;
    UpdateFrame();
}

void CustomerOrderComponent::Complete(bool isCompleted) {
    _isCompleted = isCompleted;
    UpdateFrame();
}

void CustomerOrderComponent::EnabledFlashSalesBadge(bool enabled) {
    _wiring.FlashSalesBadge->SetActive(enabled);
}

void CustomerOrderComponent::UpdateFrame() {
    // Completion shows only together with selection: an order that is completed but not selected
    // still gets the unselected frame.
    const Sprite& selected = _isCompleted ? _wiring.CompleteSelected : _wiring.NormalSelected;
    _wiring.SelectedImage->SetSprite(_isSelected ? selected : _wiring.Unselected);
}

void CustomerOrderComponent::Button_Click() {
    Click.Raise(*this);
    if (_wiring.ShowInfo)
        _wiring.ShowInfo(_product);
}

} // namespace Korvel::Merge
