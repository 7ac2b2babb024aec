#pragma once

#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class CustomerNotepad;
class EarnedItemsComponent;
struct EarnedItemData;

/// Holds the two buttons at the left of the customers, and puts earned items on the board.
class EarnedAndNotepadManager : public BaseComponent {
public:
    EarnedAndNotepadManager(Ref<CustomerNotepad> notepad, Ref<EarnedItemsComponent> earnedItems)
        : _notepad(notepad), _earnedItems(earnedItems) {}

    CustomerNotepad& Notepad() const { return _notepad; }
    EarnedItemsComponent& EarnedItems() const { return _earnedItems; }

    /// For the scene to subscribe to the badge of the earned items.
    void Badge_Updated();

private:
    void OnCreated() override;
    void EarnedItems_Click(const EarnedItemData& data);

    Ref<CustomerNotepad> _notepad;
    Ref<EarnedItemsComponent> _earnedItems;
};

} // namespace Korvel::Merge
