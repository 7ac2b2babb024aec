#include "ui/screens/book/BookMenu.h"

#include <algorithm>

#include "data/player/PlayerData.h"
#include "ui/screens/book/BookContent.h"
#include "ui/screens/book/BookContentItem.h"

namespace Korvel::Merge {

void BookMenu::OnStart() {
    BaseMenu::OnStart();
    PlayerData::Collection().Subscribe(this);
    for (const auto& [id, entries] : PlayerData::Collection().Items()) {
        for (const CollectionData& entry : entries)
            Unlock(id, entry.Order);
    }
    _tabView->SetSelectedIndex(0);
}

void BookMenu::ChangeVisibility(bool visibility) {
    if (const auto& tab = _tabView->SelectedItem())
        tab->Content.As<BookContent>()->ScrollView().SetEnabled(visibility);
    BaseMenu::ChangeVisibility(visibility);
}

void BookMenu::Unlock(const std::string& id, int index) {
    const auto item = std::ranges::find(_items, id, &BookMenuItem::Name);
    if (item != _items.end())
        item->Content->SetLock(index, false);
}

} // namespace Korvel::Merge
