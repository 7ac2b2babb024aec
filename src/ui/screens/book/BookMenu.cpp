#include "ui/screens/book/BookMenu.h"

#include <algorithm>
#include <iterator>

#include "data/player/PlayerData.h"
#include "ui/screens/book/BookContent.h"
#include "ui/screens/book/BookContentItem.h"

namespace Korvel::Merge {

void BookMenu::OnCreated() {
    BaseMenu::OnCreated();
    if (!_tabs.empty())
        MakeTab();
}

void BookMenu::OnStart() {
    BaseMenu::OnStart();
    PlayerData::Collection().Subscribe(this);
    UnlockDiscovered(0);
    _tabView->SetSelectedIndex(0);
    if (_madeTabs < _tabs.size())
        StartRoutine(MakeOtherTabs());
}

Routine BookMenu::MakeOtherTabs() {
    while (_madeTabs < _tabs.size()) {
        co_await Wait::NextFrame();
        const std::size_t first = _items.size();
        MakeTab();
        UnlockDiscovered(first);
    }
}

void BookMenu::MakeTab() {
    std::ranges::move(_tabs[_madeTabs++](), std::back_inserter(_items));
}

void BookMenu::UnlockDiscovered(std::size_t firstSection) {
    for (const auto& [id, entries] : PlayerData::Collection().Items()) {
        const auto item = std::ranges::find(_items.begin() + static_cast<std::ptrdiff_t>(firstSection), _items.end(),
                                            id, &BookMenuItem::Name);
        if (item == _items.end())
            continue;
        for (const CollectionData& entry : entries)
            item->Content->SetLock(entry.Order, false);
    }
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
