/*
 * Fills one section of the book: its title, its grid of cells and the label that counts the
 * unlocked ones. AddContent puts the cells in and starts the count at zero, so it has to come
 * before the SetLock calls, each of which moves the count by one and rewrites the label.
 */
#include "ui/screens/book/BookContentItem.h"

#include <fmt/format.h>

#include "data/catalogues/ItemVisuals.h"
#include "engine/ui/Text.h"
#include "ui/board/itempopup/ItemInfoCell.h"
#include "widgets/layout/GridFitters.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void BookContentItem::OnStart() {
    BaseUIComponent::OnStart();
    // The name is read through _visual, so SetVisual must have been called by now.
    _wiring.Title->SetText(Localization::GetItemsName(ContentName()));
}

const std::string& BookContentItem::ContentName() const {
    return _visual->Name;
}

void BookContentItem::AddContent(std::vector<Ref<ItemInfoCell>> cells) {
    _items = std::move(cells);
    for (std::size_t count = 1; const auto& cell : _items) {
        cell->GetNode().SetParent(_wiring.Content, Keep::Local);
        // With four columns and six cells, cells 1, 2, 3 and 5 get an arrow: the fourth ends its
        // row and the sixth ends the chain.
        cell->SetArrow(count % Columns != 0 && count != _items.size());
        ++count;
    }
    SetUnlockedCount(0);
}

void BookContentItem::SetLock(int index, bool locked) {
    SetUnlockedCount(_unlockedCount + (locked ? -1 : 1));
    if (index >= 0 && index < std::ssize(_items))
        _items[index]->SetLocked(locked);
}

void BookContentItem::SetUnlockedCount(int count) {
    _unlockedCount = count;
    _wiring.Description->SetText(fmt::format("{}/{}", count, _items.size()));
}

void BookContentItem::Adjust() {
    _wiring.Scaler->Adjust();
}

} // namespace Korvel::Merge
