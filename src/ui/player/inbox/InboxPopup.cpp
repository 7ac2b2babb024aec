/*
 * Shows a long list through a small window of rows. UpdateData stores the messages, and Rebuild
 * drops the old rows and asks ShowRowsInView for new ones; scrolling calls ShowRowsInView
 * directly, which reuses what it can. `_items[n]` shows `_datas[_first + n]`, and the three have
 * to change together.
 */
#include "ui/player/inbox/InboxPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"
#include "ui/player/inbox/InboxItem.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void InboxPopup::OnCreated() {
    BasePopup::OnCreated();
    // Taken before ShowRowsInView first overwrites the column's padding, as later paddings are
    // computed from this one.
    _padding = _wiring.Container->Settings().Padding;
    _wiring.ReadAllButton->Click.Subscribe(this, [this] { ReadAndClaimAllClick.Raise(*this); });
    _wiring.Scroll->ValueChanged.Subscribe(this, [this](Vector2) {
        if (Visible())
            ShowRowsInView();
    });
}

void InboxPopup::UpdateData(MessageList messages) {
    _datas = std::move(messages);
    _wiring.EmptyInbox->SetActive(_datas.empty());
    _wiring.Scroll->GetNode().SetActive(!_datas.empty());
    // While hidden, storing the list is enough: showing the popup rebuilds the rows.
    if (Visible())
        Rebuild();
}

void InboxPopup::UpdateVisual() {
    for (const auto& item : _items)
        item->UpdateVisual();
    UpdateReadAllButton();
}

void InboxPopup::UpdateTime() {
    for (const auto& item : _items)
        item->UpdateTime();
}

void InboxPopup::Rebuild() {
    // `_items` is emptied first, so ShowRowsInView below finds no destroyed row to reuse.
    for (const auto& item : std::exchange(_items, {}))
        item->GetNode().DestroyNow();
    ShowRowsInView();
    UpdateReadAllButton();
}

Ref<InboxItem> InboxPopup::MakeRow() {
    const Ref<InboxItem> item = _wiring.Prefab(_wiring.Container->GetNode());
    item->Click.Subscribe(this, [this](InboxItem& row, const auto& opened) { Readed.Raise(row, opened); });
    if (_pitch <= 0)
        _pitch = item->GetNode().Size().Y + _wiring.Container->Settings().Spacing;
    return item;
}

void InboxPopup::ShowRowsInView() {
    const std::size_t count = _datas.size();
    // The first row tells how far apart the rows lie.
    if (_pitch <= 0 && count > 0 && _items.empty())
        _items.push_back(MakeRow());
    const Node& content = _wiring.Container->GetNode();
    const Node& view = _wiring.Scroll->Viewport();
    // How far the first row's top lies above the top of the view.
    const float scrolled = content.LocalPosition().Y + content.LocalRect().Max.Y * content.Scale().Y -
                           view.LocalRect().Max.Y - _padding.Top;
    const auto rowAt = [&](float distance) {
        // Negative distances count as the first row, and the lower bound of 1 avoids dividing by
        // zero while no row has been measured.
        return static_cast<std::ptrdiff_t>(std::floor(std::max(distance, 0.0f) / std::max(_pitch, 1.0f)));
    };
    // With a pitch of 100, a view 500 high and 1250 scrolled, the view spans rows 12 to 17; one
    // spare on each side makes `first` 11 and `last` 19, which is exclusive.
    const std::size_t first = std::clamp<std::ptrdiff_t>(rowAt(scrolled) - SpareRows, 0, std::ssize(_datas));
    const std::size_t last =
        std::clamp<std::ptrdiff_t>(rowAt(scrolled + view.Size().Y) + 1 + SpareRows, first, std::ssize(_datas));

    // A row that still shows its message keeps it; the others are given to the messages that came into view.
    std::vector<Ref<InboxItem>> rows(last - first);
    std::vector<Ref<InboxItem>> spare;
    for (std::size_t row = 0; row < _items.size(); ++row) {
        const std::size_t index = _first + row;
        // Compares the message objects, not just positions, so a row whose message was replaced is
        // filled again.
        if (index >= first && index < last && _items[row]->Message() == _datas[index])
            rows[index - first] = _items[row];
        else
            spare.push_back(_items[row]);
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row])
            continue;
        if (spare.empty()) {
            rows[row] = MakeRow();
        } else {
            rows[row] = spare.back();
            spare.pop_back();
        }
        rows[row]->Initialize(_datas[first + row]);
    }
    for (const auto& item : spare)
        item->GetNode().DestroyNow();
    // Reused rows may come from the other end of the window, so their order in the column is set
    // afresh.
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row]->GetNode().SetSiblingIndex(static_cast<int>(row));
    _items = std::move(rows);
    _first = first;

    LinearLayout::Wiring column = _wiring.Container->Settings();
    // Continuing the example with 1000 messages, 1100 is added above for the 11 rows before the
    // window and 98100 below for the 981 after it.
    column.Padding.Top = _padding.Top + static_cast<float>(first) * _pitch;
    column.Padding.Bottom = _padding.Bottom + static_cast<float>(count - last) * _pitch;
    if (column.Padding != _wiring.Container->Settings().Padding)
        _wiring.Container->SetSettings(column);
}

void InboxPopup::UpdateReadAllButton() {
    // all_of is true for an empty list, so an empty inbox disables the button too.
    _wiring.ReadAllButton->SetInteractable(!std::ranges::all_of(_datas, &MessageData::IsSettled));
}

} // namespace Korvel::Merge
