#pragma once

#include "board/items/IItemInfoFactory.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

class Board;
class InfoBar;

/// Gives every item and obstacle its Info, and keeps that of the selected item on the bar.
class InfoManager : public BaseComponent, public IItemInfoFactory {
public:
    InfoManager(Ref<InfoBar> infoBar, Ref<Board> board) : _infoBar(infoBar), _board(board) {}

    std::shared_ptr<IItemInfo> Create(Item& item) override;
    std::shared_ptr<IItemInfo> Create(Obstacle& obstacle) override;

private:
    void OnCreated() override;
    void Show(Item& item);
    void Board_Selected(Board&, Item& item);
    void Board_Unselected();
    void Item_InfoChanged(Item& item);
    void InfoButton_Click();

    Ref<InfoBar> _infoBar;
    Ref<Board> _board;
    Ref<Item> _item;
};

} // namespace Korvel::Merge
