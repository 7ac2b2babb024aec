/*
 * Backs two dropdowns with two arrays, `_ids` and `_orders`, in which the entry at an option's
 * index is what that option means. Index 0 is the prompt in both, meaning an empty id and -1.
 * Choosing a chain runs FillLevels, which replaces the options and meanings of the second list.
 */
#include "ui/player/admin/MergeItemInput.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/ui/Dropdown.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

constexpr char Prompt[] = "Select...";

template <class T>
bool Choose(Dropdown& dropdown, const std::vector<T>& meanings, const T& wanted) {
    // With meanings {-1, 1, 2, 3}, a wanted 3 selects option 3. The prompt's own value is found as
    // well, and selects option 0.
    const auto found = std::ranges::find(meanings, wanted);
    if (found != meanings.end())
        dropdown.SetValue(static_cast<int>(found - meanings.begin()));
    return found != meanings.end();
}

} // namespace

void MergeItemInput::OnCreated() {
    _itemIDDropdown->ValueChanged.Subscribe(this, &MergeItemInput::FillLevels);
}

void MergeItemInput::Initialize(ItemVisualDataManager::BookEntries datas) {
    _datas = std::move(datas);
    _ids = {""};
    std::vector<std::string> options{Prompt};
    for (const std::string& id : _datas.Keys()) {
        _ids.push_back(id);
        options.push_back(Localization::GetItemsName(id));
    }
    _itemIDDropdown->SetOptions(std::move(options));
    FillLevels();
}

void MergeItemInput::FillLevels() {
    // Rebuilt in step with `options`; an entry added to one alone would shift every later level.
    _orders = {-1};
    std::vector<std::string> options{Prompt};
    for (const auto& [level, visual] : _datas.Get(ID())) {
        _orders.push_back(level);
        options.push_back(fmt::format("<sprite name=\"{}\"> {}-{}", visual.Sprite.Name(), level,
                                      Localization::GetItemNameBold({ID(), level})));
    }
    _itemOrderDropdown->SetOptions(std::move(options));
}

std::string MergeItemInput::ID() const {
    return _ids.at(_itemIDDropdown->Value());
}

int MergeItemInput::Order() const {
    return _orders.at(_itemOrderDropdown->Value());
}

void MergeItemInput::Reset() {
    _itemIDDropdown->SetValue(0);
    _itemOrderDropdown->SetValue(0);
}

bool MergeItemInput::Selected(const std::string& id) {
    Reset();
    return Choose(*_itemIDDropdown, _ids, id);
}

bool MergeItemInput::Selected(const Product& item) {
    if (!Selected(item.ID))
        return false;
    // The chain has to be selected first: its ValueChanged refills `_orders`, and the level is
    // looked up in that new list.
    Choose(*_itemOrderDropdown, _orders, item.Order);
    return true;
}

} // namespace Korvel::Merge
