#pragma once

#include <vector>

#include "widgets/lists/ListViewItem.h"

namespace Korvel::UI {

/// A list in which the player selects one item, or several. It does not place its items.
class ListView : public BaseUIComponent {
public:
    struct Wiring {
        std::vector<Ref<ListViewItem>> Items;
        bool MultiSelect = false;
    };

    Event<ListView&> SelectedIndexChanged;

    explicit ListView(Wiring wiring) : _items(std::move(wiring.Items)), _multiSelect(wiring.MultiSelect) {}

    const std::vector<Ref<ListViewItem>>& Items() const { return _items; }
    void Add(Ref<ListViewItem> item);
    /// These destroy the item at once, and leave the selection as it is.
    void Remove(Ref<ListViewItem> item);
    void Remove(int index);
    void Clear();

    bool MultiSelect() const { return _multiSelect; }
    /// A list that is not selectable keeps its selection and its look.
    bool Selectable() const { return _selectable; }
    void SetSelectable(bool selectable) { _selectable = selectable; }

    /// -1 for none; of several, the lowest.
    int SelectedIndex() const { return _selectedIndex; }
    /// In a list of several choices this toggles the item. Throws below -1, and ignores an index past the end.
    void SetSelectedIndex(int index);
    Ref<ListViewItem> SelectedItem() const { return _selectedItem; }
    const std::vector<int>& SelectedIndices() const { return _selectedIndices; }
    void SetSelectedIndices(std::vector<int> indices) { _selectedIndices = std::move(indices); }

protected:
    void OnCreated() override;
    virtual void OnSelectedIndexChanged(int index);
    virtual void OnSelectionItemChanged(ListViewItem& item, bool isSelected);
    virtual void OnItemClick(ListViewItem& sender);

private:
    void Adopt(ListViewItem& item);
    void SelectOnly(int index);
    void Toggle(int index);
    void ChangeSelectionItem(Ref<ListViewItem> item, bool isSelected);
    void ShowSelectedIndices(bool isSelected);

    std::vector<Ref<ListViewItem>> _items;
    bool _multiSelect;
    bool _selectable = true;
    int _selectedIndex = -1;
    Ref<ListViewItem> _selectedItem;
    std::vector<int> _selectedIndices;
};

} // namespace Korvel::UI
