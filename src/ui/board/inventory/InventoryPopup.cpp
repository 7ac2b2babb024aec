#include "ui/board/inventory/InventoryPopup.h"

#include "board/Board.h"
#include "board/items/INotificationCommand.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/catalogues/ItemVisuals.h"
#include "data/config/DataService.h"
#include "data/counters/ToolsData.h"
#include "data/items/InventorySlotData.h"
#include "data/player/PlayerData.h"
#include "data/player/StoragePlayerData.h"
#include "framework/audio/AudioService.h"
#include "ui/board/inventory/InventorySlot.h"
#include "ui/board/inventory/ToolInventorySlot.h"
#include "widgets/characters/Character.h"
#include "widgets/texts/Localization.h"

#include <algorithm>
#include <utility>

namespace Korvel::Merge {

namespace {

/// The slots that the player owns, followed by what the table says of the rest.
std::vector<InventorySlotData> SlotDatas() {
    const StoragePlayerData::Slots& owned = PlayerData::Storage().Items();
    const auto table = DataService::Current().GetInventory();
    std::vector<InventorySlotData> datas(table ? table->size() : 0);
    for (std::size_t index = 0; index < datas.size(); ++index) {
        if (index < owned.size())
            datas[index].Item = owned[index];
        else if (const auto& entry = (*table)[index])
            datas[index] = *entry;
    }
    return datas;
}

} // namespace

void InventoryPopup::OnStart() {
    BasePopup::OnStart();
    PlayerData::Collection().Subscribe(this);
    for (const Ref<ToolInventorySlot>& slot : _wiring.ToolSlots) {
        const std::string& id = slot->GetProduct().ID;
        if (IntValueSubscriber* counter = PlayerData::Tools().GetTool(id))
            counter->Subscribe(this);
        RefreshToolCount(id);
    }
}

void InventoryPopup::Initialize(Board& board) {
    _board = board;
    Ref<InventoryRow> row;
    for (std::size_t index = 0, count = SlotDatas().size(); index < count; ++index) {
        if (index % InventoryRow::Length == 0)
            row = _wiring.Prefab(_wiring.Parent);
        InventorySlot& slot = _slots.emplace_back(row->Slots[index % InventoryRow::Length]);
        slot.Executed.Subscribe(this, &InventoryPopup::Slot_Executed);
        slot.NonExecuted.Subscribe(this, &InventoryPopup::Slot_NonExecuted);
        slot.IconClick.Subscribe(this, &InventoryPopup::Slot_IconClick);
    }
    Refresh();
}

void InventoryPopup::Refresh() {
    const std::vector<InventorySlotData> datas = SlotDatas();
    bool isLockedSeen = false;
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        _slots[index]->Initialize(datas.at(index), isLockedSeen);
        isLockedSeen |= datas[index].Consumer != nullptr;
    }
}

void InventoryPopup::OnShow() {
    BasePopup::OnShow();
    // The popup starts with the scene, long before the player opens it: the tools met by then are read now.
    if (!std::exchange(_isToolsRead, true)) {
        for (const Ref<ToolInventorySlot>& slot : _wiring.ToolSlots)
            slot->Visibility(PlayerData::Collection().Items().Contains(slot->GetProduct().ID));
    }
    _wiring.Character->SetAnimation("Veyla_welcome");
    _wiring.TabView->SetSelectedIndex(0);
}

void InventoryPopup::OnReceiveMessage(const CollectionItemData& discovered) {
    if (const Ref<ToolInventorySlot> slot = FindTool(discovered.ID); slot && ItemVisualDataManager::IsMax(discovered))
        slot->Visibility(true);
}

Ref<ToolInventorySlot> InventoryPopup::FindTool(const std::string& id) const {
    for (const Ref<ToolInventorySlot>& slot : _wiring.ToolSlots) {
        if (slot->GetProduct().ID == id)
            return slot;
    }
    return nullptr;
}

void InventoryPopup::RefreshToolCount(const std::string& id) {
    const IntValueSubscriber* counter = PlayerData::Tools().GetTool(id);
    if (const Ref<ToolInventorySlot> slot = FindTool(id); slot && counter)
        slot->SetValue(counter->Value());
}

void InventoryPopup::Slot_Executed(InventorySlot& slot, bool isPaid) {
    if (!isPaid)
        return;
    StoragePlayerData& storage = PlayerData::Storage();
    storage.AddSlot();
    Refresh();
    AnalyticsTracker::Current().OnInventorySlotUnlocked(static_cast<int>(storage.Items().size()), *slot.GetConsumer());
}

void InventoryPopup::Slot_IconClick(InventorySlot& slot) {
    if (!_board->IsAvailable()) {
        AudioService::Current().PlayOneShot("BoardFull");
        MergeNotificationService::ShowRedNotification(slot.GetNode(), Localization::GetFloatingTextBoardFull());
        return;
    }

    StoragePlayerData& storage = PlayerData::Storage();
    const auto index = std::find(_slots.begin(), _slots.end(), &slot) - _slots.begin();
    const auto record = index < std::ssize(storage.Items()) ? storage.Items()[index] : nullptr;
    if (!record)
        return;
    CopyFrom(*record, *DataService::Current().GetDefaultData(*record), true);
    _board->AddItem(_board->GetEmptyCoord({0, 0}), ItemManager::CreateFromRecord(dynamic_cast<ItemData&>(*record)),
                    false);
    storage.Update(static_cast<int>(index), nullptr);
    Refresh();
}

} // namespace Korvel::Merge
