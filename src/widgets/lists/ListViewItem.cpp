/*
 * Passes clicks from the engine Button on an item's node to the item's own click handler while it
 * is enabled, and shows selection by switching image nodes.
 */
#include "widgets/lists/ListViewItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Korvel::UI {

void ActiveChangeListViewItemActivator::SetActive(bool value) {
    _image->SetActive(value);
}

void ImageChangeListViewItemActivator::SetActive(bool value) {
    _activeImage->SetActive(value);
    _deactiveImage->SetActive(!value);
}

void ListViewItem::OnCreated() {
    GetNode().GetOrAdd<Button>()->Clicked.Subscribe(this, &ListViewItem::OnButtonClick);
}

void ListViewItem::OnButtonClick() {
    if (IsEnabled())
        OnClick();
}

} // namespace Korvel::UI
