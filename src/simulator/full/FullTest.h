#pragma once

#include "data/items/ItemData.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {
class UIButton;
}

namespace Korvel::Merge::Test {

class ReportLog;

/// Puts the starting board in the place of the saved one, sorts its items, and logs an empty report.
class FullTest : public BaseComponent {
public:
    struct Wiring {
        Ref<ReportLog> Log;
        Ref<UIButton> ResetButton;
        Ref<UIButton> StartButton;
    };

    /// The items of a board by what they are. Those under other obstacles are in none of the lists.
    struct Census {
        using List = std::vector<std::shared_ptr<ItemData>>;

        List DisabledItemObstacleDatas;
        List LevelItemObstacleDatas;
        List Producers;
        List Items;
    };

    explicit FullTest(Wiring wiring) : _wiring(std::move(wiring)) {}

    const Census& Board() const { return _board; }
    void CreateBoard();

private:
    void OnCreated() override;
    void Sort(const std::shared_ptr<ItemData>& item);
    void StartButton_Click();

    Wiring _wiring;
    Census _board;
};

} // namespace Korvel::Merge::Test
