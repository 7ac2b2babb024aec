/*
 * Carries out a sale or a removal while the mode is being constructed, and offers to undo it once
 * the mode is shown. Showing fills the panel and listens to the matching undo button, and hiding
 * stops listening. Seller does the work for a sale and Wiper for a removal.
 */
#include "ui/board/InfoBarModes.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/items/Seller.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "ui/board/InfoBar.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

// Both modes take the icon before they act, because afterwards the item is back in its pool.

SellingModeInfoBar::SellingModeInfoBar(Item& item, std::shared_ptr<Seller> seller)
    : _icon(item.GetIcon()), _seller(std::move(seller)) {
    Set(IsSellingAndRemovedText, true);
    Set(IsUndoSellingButton, true);
    _seller->Sale();
}

void SellingModeInfoBar::OnShow(InfoBar& bar) {
    Info::OnShow(bar);
    bar.SellingAndRemovingMode().Begin(_icon, Localization::GetInfoBarSold());
    bar.UndoSellingButton().Begin(_seller->ToString());
    bar.UndoSellingButton().Click.Subscribe(this, &SellingModeInfoBar::UndoSellingButton_Click);
}

void SellingModeInfoBar::OnHide(InfoBar& bar) {
    bar.UndoSellingButton().Click.Unsubscribe(this);
}

void SellingModeInfoBar::UndoSellingButton_Click() {
    _seller->Undo();
    // Replacing this info runs its OnHide, which also ends the click subscription.
    _view->SetInfo(nullptr);
}

Wiper::Wiper(Item& item) : _item(item) {}

void Wiper::Remove() {
    // Emptying _item first makes any later call stop at the check below.
    const Ref<Item> item = std::exchange(_item, nullptr);
    if (!item)
        return;
    _isRemove = true;
    // Position and product are copied while the item is still intact, because Undo has only these
    // to work from.
    _coord = item->GetCoord();
    _product = *item;
    item->Destruct();
    AnalyticsTracker::Current().OnItemRemoved(_product);
}

void Wiper::Undo() {
    // The flag is cleared before the board is asked, so an undo that finds no room cannot be tried
    // again later.
    if (!std::exchange(_isRemove, false))
        return;
    Board& board = GameMode::Current()->GetBoard();
    if (!board.IsAvailable())
        return;
    // The old position goes through GetEmptyCoord because another item may have taken that cell
    // since.
    board.AddItem(board.GetEmptyCoord(_coord), ItemManager::CreateFromProduct(_product), false);
    AnalyticsTracker::Current().OnItemUndoRemoved(_product);
}

RemovedModeInfoBar::RemovedModeInfoBar(Item& item) : _icon(item.GetIcon()), _wiper(item) {
    Set(IsSellingAndRemovedText, true);
    Set(IsUndoRemovedButton, true);
    _wiper.Remove();
}

void RemovedModeInfoBar::OnShow(InfoBar& bar) {
    Info::OnShow(bar);
    bar.SellingAndRemovingMode().Begin(_icon, Localization::GetInfoBarRemove());
    bar.UndoRemoveButton().Click.Subscribe(this, &RemovedModeInfoBar::UndoRemoveButton_Click);
}

void RemovedModeInfoBar::OnHide(InfoBar& bar) {
    bar.UndoRemoveButton().Click.Unsubscribe(this);
}

void RemovedModeInfoBar::UndoRemoveButton_Click() {
    _wiper.Undo();
    _view->SetInfo(nullptr);
}

} // namespace Korvel::Merge
