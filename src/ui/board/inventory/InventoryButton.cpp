#include "ui/board/inventory/InventoryButton.h"

#include "board/Board.h"
#include "board/items/INotificationCommand.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/obstacles/ObstacleManager.h"
#include "data/player/PlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "framework/audio/AudioService.h"
#include "ui/board/inventory/InventoryPopup.h"
#include "widgets/effects/ShakeComponent.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

constexpr int StoredClip = 2;

bool CanBeStored(const Item& item) {
    const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(item);
    return !obstacle || dynamic_cast<const IStoredObstacle*>(obstacle.Get());
}

} // namespace

void InventoryButton::OnCreated() {
    UIButton::OnCreated();
    SetActive(false);
}

void InventoryButton::SetActive(bool isOpen) {
    _wiring.IconOpen->SetActive(isOpen);
    _wiring.IconClose->SetActive(!isOpen);
}

void InventoryButton::OnButtonClick() {
    UIButton::OnButtonClick();
    if (!_popup) {
        _popup = PopupService::GetPopup<InventoryPopup>();
        _popup->HideStarted.Subscribe(this, [this] { SetActive(false); });
        _popup->Initialize(_wiring.Board);
    }
    _popup->Refresh();
    _popup->Show();
    SetActive(true);
}

void InventoryButton::OnDrop(const PointerEvent& pointer) {
    const Ref<Item> item = DraggedItem(pointer);
    if (!item)
        return;
    if (!CanBeStored(item))
        return Refuse(item, Localization::GetFloatingTextCantStored());
    if (!PlayerData::Storage().AddItem(ItemManager::GetData(item)))
        return Refuse(item, Localization::GetFloatingTextStorageFull());

    _wiring.Board->RemoveItem(item);
    if (const Ref<ShakeComponent> shake = GetNode().Get<ShakeComponent>())
        shake->Execute();
    AudioService::Current().PlayOneShot("HitHud", StoredClip);
    Dropped.Raise(*this, item);
}

void InventoryButton::Refuse(Item& item, const std::string& message) {
    MergeNotificationService::ShowRedNotification(_wiring.Board->GetWorldPosition(item.GetCoord()), message);
    item.SetCoord(item.GetCoord(), true);
}

} // namespace Korvel::Merge
