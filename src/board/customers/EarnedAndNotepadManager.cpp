/*
 * Takes an earned item from the player's waiting list to the board when its button is tapped. With
 * no free cell, a sound and a red text answer the tap and the list stays as it was. Otherwise the
 * entry leaves the list, and an item made from it starts at the button's position.
 */
#include "board/customers/EarnedAndNotepadManager.h"

#include "board/Board.h"
#include "board/customers/EarnedItemsComponent.h"
#include "board/items/INotificationCommand.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/mode/GameMode.h"
#include "data/player/PlayerData.h"
#include "framework/audio/AudioService.h"
#include "framework/serialization/EnumName.h"
#include "widgets/App.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void EarnedAndNotepadManager::OnCreated() {
    _earnedItems->Click.Subscribe(this, &EarnedAndNotepadManager::EarnedItems_Click);
}

void EarnedAndNotepadManager::Badge_Updated() {
    _earnedItems->Initialize();
}

void EarnedAndNotepadManager::EarnedItems_Click(const EarnedItemData& data) {
    Board& board = App::Get<GameMode>()->GetBoard();
    const Vector2 position = _earnedItems->GetNode().Position();
    if (!board.IsAvailable(1)) {
        AudioService::Current().PlayOneShot(EnumName(AudioType::BoardFull));
        MergeNotificationService::ShowRedNotification(position, Localization::GetFloatingTextBoardFull());
        return;
    }

    // Click is raised with a copy of the front entry, so data can still be read by
    // CreateFromProduct after the entry has left the list.
    PlayerData::EarnedItems().Subtract(data);
    const Coord cell = board.GetEmptyCoord({0, 0});
    const Ref<Item> item = ItemManager::CreateFromProduct(data);
    item->GetNode().SetPosition(position);
    board.AddItem(cell, item, true);
}

} // namespace Korvel::Merge
