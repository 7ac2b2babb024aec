#include "ui/player/inbox/InboxPopup.h"

#include <algorithm>

#include "ui/player/inbox/InboxItem.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

void InboxPopup::OnCreated() {
    BasePopup::OnCreated();
    _wiring.ReadAllButton->Click.Subscribe(this, [this] { ReadAndClaimAllClick.Raise(*this); });
}

void InboxPopup::UpdateData(MessageList messages) {
    _datas = std::move(messages);
    _wiring.EmptyInbox->SetActive(_datas.empty());
    _wiring.Scroll->SetActive(!_datas.empty());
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
    for (const auto& item : std::exchange(_items, {}))
        item->GetNode().DestroyNow();
    for (const auto& message : _datas) {
        const Ref<InboxItem> item = _items.emplace_back(_wiring.Prefab(_wiring.Container));
        item->Click.Subscribe(this, [this](InboxItem& row, const auto& opened) { Readed.Raise(row, opened); });
        item->Initialize(message);
    }
    UpdateReadAllButton();
}

void InboxPopup::UpdateReadAllButton() {
    _wiring.ReadAllButton->SetInteractable(!std::ranges::all_of(_datas, &MessageData::IsSettled));
}

} // namespace Korvel::Merge
