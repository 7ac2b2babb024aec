/*
 * Sells one item for its reward and can take that sale back, with _isSold deciding which of the
 * two may run.
 */
#include "board/items/Seller.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/rewards/Reward.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

Seller::Seller(Item& item) : _item(item), _product(item), _sales(item.Sales()) {}

void Seller::Sale(Action completed) {
    if (std::exchange(_isSold, true))
        return;
    // The seller is made with the item's description, before the item has a cell; and the item may have moved since.
    _board = _item->GetBoard();
    _coord = _item->GetCoord();
    // The tracker call after Destruct reads just these copies, so it does not rely on this seller
    // outliving its item.
    const Product product = _product;
    const std::shared_ptr<Reward> sales = _sales;

    sales->Execute(false);
    sales->Move(_item->Position(), {}, [completed](Reward&) { CallIfSet(completed); });
    _item->Destruct();
    AnalyticsTracker::Current().OnItemSold(product, *sales);
}

void Seller::Undo() {
    // The flag is tested first, so _board is not touched before a sale has set it. It is cleared
    // even when the board is full, which makes a later Undo return here too.
    if (!std::exchange(_isSold, false) || !_board->IsAvailable())
        return;
    _sales->Cancel();
    _item = ItemManager::CreateFromProduct(_product);
    _board->AddItem(_board->GetEmptyCoord(_coord), _item, false);
    AnalyticsTracker::Current().OnItemRefunded(_product, *_sales);
}

std::string Seller::ToString() const {
    return Localization::GetInfoBarUndoSelling(_sales->Name(), _sales->Amount);
}

} // namespace Korvel::Merge
