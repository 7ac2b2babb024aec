/*
 * Fades the items that a booster does not match while it is dragged. The list made at the start of
 * the drag is given back by reset, end or release, whichever comes first.
 */
#include "board/items/BoosterItem.h"

#include "board/mode/GameMode.h"
#include "board/mode/SearchItemManager.h"

namespace Korvel::Merge {

void BoosterItem::Initialize(Board& board) {
    Item::Initialize(board);
    _shiny->SetEnabled(IsMaxLevel());
}

void BoosterItem::OnBeginDrag(const PointerEvent& pointer) {
    Item::OnBeginDrag(pointer);
    _faded = GameMode::Current()->GetSearchItemManager().GetAllNotMatchingItems(*this, &Item::Locked);
    for (const Ref<Item>& item : _faded)
        item->SetAlpha(0.4f);
}

void BoosterItem::OnResetDrag() {
    Item::OnResetDrag();
    RestoreFaded();
}

void BoosterItem::OnEndDrag(const PointerEvent& pointer) {
    Item::OnEndDrag(pointer);
    RestoreFaded();
}

void BoosterItem::Release() {
    Item::Release();
    RestoreFaded();
}

void BoosterItem::RestoreFaded() {
    // The exchange empties the list before the loop, so a second call finds nothing to restore.
    for (const Ref<Item>& item : std::exchange(_faded, {})) {
        if (item)
            item->SetAlpha(1);
    }
}

} // namespace Korvel::Merge
