#pragma once

#include "flow/tutorials/OverlayTutorial.h"

namespace Korvel::Merge {

class EarnedItemsComponent;
struct BoardItemAddRemoveEventArgs;

/// The last of the first game's lessons: puts the pan that the first quest gave on the board, merges it, and sums up.
class EarnedItemsTutorialStep1 : public OverlayTutorial {
public:
    using OverlayTutorial::OverlayTutorial;

private:
    void Manager_Initialized() override;
    void OnBegin() override;
    void OnEnd() override;
    void GameMenu_ShowCompleted();
    void EarnedItems_Click();
    void Board_Added(Board& board, const BoardItemAddRemoveEventArgs& args);
    void ShowMergeStep(Ref<Item> pan);

    Ref<EarnedItemsComponent> _earnedItems;
    /// After a restart that came when the pan was on the board already.
    Ref<Item> _pan;
};

} // namespace Korvel::Merge
