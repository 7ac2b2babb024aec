#include "ui/screens/book/BookMenu.h"

#include <algorithm>
#include <iterator>

#include "data/player/PlayerData.h"
#include "ui/screens/book/BookContent.h"
#include "ui/screens/book/BookContentItem.h"

namespace Korvel::Merge {

void BookMenu::OnCreated() {
    BaseMenu::OnCreated();
    while (_madeTabs == 0 && !_tabs.empty())
        MakePart();
}

void BookMenu::OnStart() {
    BaseMenu::OnStart();
    PlayerData::Collection().Subscribe(this);
    // What was discovered before is in the record, and what is discovered from now on comes in a message, so that each
    // discovery is counted once.
    for (const auto& [id, entries] : PlayerData::Collection().Items()) {
        for (const CollectionData& entry : entries)
            Unlock(id, entry.Order);
    }
    _tabView->SetSelectedIndex(0);
    if (_madeTabs < _tabs.size())
        StartRoutine(MakeOtherTabs());
}

Routine BookMenu::MakeOtherTabs() {
    while (_madeTabs < _tabs.size()) {
        co_await Wait::NextFrame();
        for (int cells = 0; cells < CellsPerFrame && _madeTabs < _tabs.size();)
            cells += MakePart();
        // Whatever waits now has a section in the sections just made, the first of its chain, since none came before.
        std::erase_if(_waiting, [this](const std::pair<std::string, int>& unlock) {
            const auto item = std::ranges::find(_items, unlock.first, &BookMenuItem::Name);
            if (item == _items.end())
                return false;
            item->Content->SetLock(unlock.second, false);
            return true;
        });
    }
    _waiting.clear();
}

int BookMenu::MakePart() {
    TabPart part = _tabs[_madeTabs]();
    std::ranges::move(part.Items, std::back_inserter(_items));
    _madeTabs += part.Whole ? 1 : 0;
    return part.Cells;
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
    else if (_madeTabs < _tabs.size())
        _waiting.emplace_back(id, index);
}

} // namespace Korvel::Merge
