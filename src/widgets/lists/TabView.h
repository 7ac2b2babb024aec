#pragma once

#include <optional>
#include <string>
#include <vector>

#include "widgets/lists/ListView.h"

namespace Korvel::UI {

/// A page of a TabView. A hidden one stays active, but cannot be seen or touched.
class BaseTabViewContent : public BaseUIComponent {
public:
    Event<BaseTabViewContent&> Selected;
    Event<BaseTabViewContent&, bool> VisibilityChanged;

    std::string Header;

    bool Visibility() const { return _visibility; }
    void ChangeVisibility(bool visible);
    virtual void OnSelected() { Selected.Raise(*this); }

protected:
    virtual void OnVisibilityChanged(bool visibility) { VisibilityChanged.Raise(*this, visibility); }

private:
    bool _visibility = true;
};

/// A page with no behaviour of its own.
class TabViewContent : public BaseTabViewContent {};

/// One tab.
struct TabViewItem {
    Ref<ListViewItem> HeaderItem;
    Ref<BaseTabViewContent> Content;
};

/// Shows the page whose header is selected.
class TabView : public BaseUIComponent {
public:
    struct Wiring {
        /// Already holds the header items of `Items`.
        Ref<ListView> Header;
        /// The parent of the pages.
        Ref<Node> Contents;
        std::vector<TabViewItem> Items;
    };

    Event<int> SelectedIndexChanged;

    explicit TabView(Wiring wiring) : _wiring(std::move(wiring)) {}

    Ref<ListView> Header() const { return _wiring.Header; }
    Ref<Node> Contents() const { return _wiring.Contents; }
    const std::vector<TabViewItem>& Items() const { return _wiring.Items; }
    virtual void Add(TabViewItem item);
    void Clear();

    bool Selectable() const { return _wiring.Header->Selectable(); }
    void SetSelectable(bool selectable) { _wiring.Header->SetSelectable(selectable); }
    int SelectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int index);
    const std::optional<TabViewItem>& SelectedItem() const { return _selectedItem; }

protected:
    void OnStart() override;
    virtual void OnSelectedIndexChanged(int index);

private:
    void ChangeSelectionItem(int index);

    Wiring _wiring;
    int _selectedIndex = -1;
    std::optional<TabViewItem> _selectedItem;
};

} // namespace Korvel::UI
