/*
 * Holds items, tracks which are selected and shows that by switching each item's Activator. Clicks
 * and SetSelectedIndex both end in OnSelectedIndexChanged, which goes to Toggle or SelectOnly by
 * _multiSelect. Single selection keeps one index with its item, while multiple selection keeps a
 * sorted list of indices, the lowest of which also serves as _selectedIndex.
 */
#include "widgets/lists/ListView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/text/CompositeFormat.h"

namespace Korvel::UI {

void ListView::OnCreated() {
    for (const Ref<ListViewItem>& item : _items)
        Adopt(item);
}

void ListView::Adopt(ListViewItem& item) {
    item.Click.Subscribe(this, &ListView::OnItemClick);
    // A new item starts out unselected, whatever state its Activator was built in.
    ChangeSelectionItem(item, false);
}

void ListView::Add(Ref<ListViewItem> item) {
    Adopt(item);
    _items.push_back(item);
}

// The item is taken by value, so the reference outlasts the erasing of its entry in _items.
void ListView::Remove(Ref<ListViewItem> item) {
    if (std::erase(_items, item) > 0 && item)
        item->GetNode().DestroyNow();
}

void ListView::Remove(int index) {
    if (index >= 0 && index < std::ssize(_items))
        Remove(_items[index]);
}

void ListView::Clear() {
    // The list is emptied before the first item is destroyed, so code that runs during Destruct
    // finds no items in it.
    for (const Ref<ListViewItem>& item : std::exchange(_items, {})) {
        if (!item)
            continue;
        item->Click.Unsubscribe(this);
        item->Destruct();
    }
    _selectedItem = nullptr;
    _selectedIndex = -1;
    _selectedIndices.clear();
}

void ListView::SetSelectedIndex(int index) {
    // -1 is allowed and stands for no selection.
    if (index < -1) {
        throw std::out_of_range(
            FormatComposite("InvalidArgument=Value of '{0}' is not valid for '{1}'", index, "SelectedIndex"));
    }
    OnSelectedIndexChanged(index);
}

void ListView::OnSelectedIndexChanged(int index) {
    // An index past the end is ignored here, whereas one below -1 has already thrown.
    if (_selectable && index < std::ssize(_items))
        _multiSelect ? Toggle(index) : SelectOnly(index);
}

void ListView::SelectOnly(int index) {
    // Choosing the current index again changes nothing and raises no event.
    if (std::exchange(_selectedIndex, index) == index)
        return;
    const Ref<ListViewItem> previous = std::exchange(_selectedItem, index < 0 ? nullptr : _items[index]);
    ChangeSelectionItem(previous, false);
    ChangeSelectionItem(_selectedItem, true);
    if (index >= 0 || !previous)
        SelectedIndexChanged.Raise(*this);
}

void ListView::Toggle(int index) {
    // The old marks come off before the indices change, as an index that is dropped below would
    // otherwise keep its mark.
    ShowSelectedIndices(false);
    if (index < 0) {
        _selectedIndices.clear();
        _selectedIndex = -1;
    } else {
        // With 1 and 3 selected, toggling 3 leaves 1, while toggling 0 gives 0, 1, 3 and makes
        // _selectedIndex 0.
        if (std::erase(_selectedIndices, index) == 0)
            _selectedIndices.push_back(index);
        std::ranges::sort(_selectedIndices);
        _selectedIndex = _selectedIndices.empty() ? -1 : _selectedIndices.front();
        _selectedItem = _selectedIndex < 0 ? nullptr : _items.at(_selectedIndex);
        ShowSelectedIndices(true);
    }
    SelectedIndexChanged.Raise(*this);
}

void ListView::ShowSelectedIndices(bool isSelected) {
    for (const int index : _selectedIndices) {
        if (index < std::ssize(_items))
            ChangeSelectionItem(_items.at(index), isSelected);
    }
}

void ListView::ChangeSelectionItem(Ref<ListViewItem> item, bool isSelected) {
    if (_selectable && item)
        OnSelectionItemChanged(item, isSelected);
}

void ListView::OnSelectionItemChanged(ListViewItem& item, bool isSelected) {
    if (item.Activator())
        item.Activator()->SetActive(isSelected);
}

void ListView::OnItemClick(ListViewItem& sender) {
    const Ref<ListViewItem> item(sender);
    // With multiple selection a selected item must get through, so that a click can deselect it.
    // An item that is not in _items yields an index equal to the size, which is ignored later.
    if (_multiSelect || item != _selectedItem)
        SetSelectedIndex(static_cast<int>(std::find(_items.begin(), _items.end(), item) - _items.begin()));
}

} // namespace Korvel::UI
