/*
 * Keeps the visible page in step with the index selected in the header list. A change can start at
 * either end, from the header's event or from a call to SetSelectedIndex, and both lead to
 * OnSelectedIndexChanged, which updates the header, swaps the pages and raises the view's own
 * event.
 */
#include "widgets/lists/TabView.h"

#include "engine/scene/Node.h"

namespace Korvel::UI {

void BaseTabViewContent::ChangeVisibility(bool visible) {
    // A page begins with _visibility true, so the first call with false really hides it, while a
    // first call with true does nothing.
    if (std::exchange(_visibility, visible) == visible)
        return;
    SetAlpha(visible ? 1 : 0);
    GetNode().SetInteractable(visible);
    GetNode().SetReceivesPointer(visible);
    OnVisibilityChanged(visible);
}

void TabView::OnStart() {
    BaseUIComponent::OnStart();
    _wiring.Header->SelectedIndexChanged.Subscribe(
        this, [this](ListView& header) { SetSelectedIndex(header.SelectedIndex()); });
    for (const TabViewItem& item : _wiring.Items)
        item.Content->ChangeVisibility(false);
    // An index chosen before the start had its page hidden by the loop above, so the page is shown
    // again here.
    if (_selectedIndex >= 0) {
        _wiring.Header->SetSelectedIndex(_selectedIndex);
        ChangeSelectionItem(_selectedIndex);
    }
}

void TabView::Add(TabViewItem item) {
    _wiring.Header->Add(item.HeaderItem);
    Node& page = item.Content->GetNode();
    page.SetParent(_wiring.Contents, Keep::Local);
    page.SetScale(1);
    item.Content->ChangeVisibility(false);
    _wiring.Items.push_back(std::move(item));
}

void TabView::Clear() {
    _wiring.Header->Clear();
    for (const TabViewItem& item : std::exchange(_wiring.Items, {}))
        item.Content->GetNode().DestroyNow();
    _selectedItem.reset();
    _selectedIndex = -1;
}

void TabView::SetSelectedIndex(int index) {
    if (index != _selectedIndex)
        OnSelectedIndexChanged(index);
}

void TabView::OnSelectedIndexChanged(int index) {
    // Stored before the header is told: if the header reports the same index back, the comparison
    // in SetSelectedIndex ends the round trip.
    _selectedIndex = index;
    _wiring.Header->SetSelectedIndex(index);
    ChangeSelectionItem(index);
    SelectedIndexChanged.Raise(index);
}

void TabView::ChangeSelectionItem(int index) {
    if (_selectedItem)
        _selectedItem->Content->ChangeVisibility(false);
    if (index < 0) {
        _selectedItem.reset();
    } else if (index < std::ssize(_wiring.Items)) {
        _selectedItem = _wiring.Items[index];
        BaseTabViewContent& page = _selectedItem->Content;
        page.ChangeVisibility(true);
        page.OnSelected();
    }
}

} // namespace Korvel::UI
