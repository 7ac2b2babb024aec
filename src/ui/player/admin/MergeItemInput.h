#pragma once

#include "data/catalogues/ItemVisuals.h"
#include "data/items/Product.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Engine {
class Dropdown;
}

namespace Korvel::Merge {

/// Picks an item through two lists: its chain, and its level.
class MergeItemInput : public BaseComponent {
public:
    MergeItemInput(Ref<Dropdown> chains, Ref<Dropdown> levels) : _itemIDDropdown(chains), _itemOrderDropdown(levels) {}

    void Initialize(ItemVisualDataManager::BookEntries datas);

    /// Empty, and -1, while nothing is chosen.
    std::string ID() const;
    int Order() const;
    bool IsValid() const { return Order() >= 0; }

    void Reset();
    /// These are false for a chain that is not offered. A level that is not offered stays unchosen.
    bool Selected(const std::string& id);
    bool Selected(const Product& item);

private:
    void OnCreated() override;
    void FillLevels();

    Ref<Dropdown> _itemIDDropdown;
    Ref<Dropdown> _itemOrderDropdown;
    ItemVisualDataManager::BookEntries _datas;
    /// What each option stands for.
    std::vector<std::string> _ids{""};
    std::vector<int> _orders{-1};
};

} // namespace Korvel::Merge
