/*
 * Has the player take the earned pan onto the board and merge it with the item on a fixed cell,
 * then opens the how-to-play popup. When the game menu has shown, the lesson begins if the pan is
 * still among the earned items; a resumed one may instead find it on the board. In the first case
 * a click brings the pan to the board, whose Added event leads to the merge step. In the second,
 * OnBegin goes straight to that step.
 */
#include "flow/tutorials/lessons/EarnedItemsTutorialStep1.h"

#include <algorithm>

#include "board/Board.h"
#include "board/customers/EarnedAndNotepadManager.h"
#include "board/customers/EarnedItemsComponent.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/player/EarnedItemsPlayerData.h"
#include "flow/game/GameManager.h"
#include "meta/maps/MapManager.h"
#include "widgets/popups/CommonPopups.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

constexpr Coord PartnerCell{6, 5};

bool IsThePan(const Product& earned) {
    return earned == Product("Pans", 2);
}

} // namespace

void EarnedItemsTutorialStep1::Manager_Initialized() {
    _earnedItems = Manager().MapManager()->EarnedAndNotepadManager()->EarnedItems();
    Mode().Transition().ShowCompleted.Subscribe(this, &EarnedItemsTutorialStep1::GameMenu_ShowCompleted);
}

void EarnedItemsTutorialStep1::GameMenu_ShowCompleted() {
    if (std::ranges::any_of(_earnedItems->Datas(), IsThePan)) {
        Begin();
    } else if (IsResuming()) {
        const Ref<Item> partner = GetBoard().GetItem(PartnerCell);
        for (const Ref<Item>& item : GetBoard().GetItems([](Item& item) { return !item.Locked(); })) {
            // The first match is kept, because _pan is no longer empty for the items after it.
            if (!_pan && WouldMerge(item, partner))
                _pan = item;
        }
        if (_pan)
            Begin();
    }
}

void EarnedItemsTutorialStep1::OnBegin() {
    if (_pan) {
        ShowMergeStep(_pan);
        return;
    }
    // A resumed lesson doesn't report the step before it a second time.
    if (!IsResuming())
        AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step9_PlayButton);
    ShowButton(0, _earnedItems->GetNode(), CellPosition(UpperInfoCell));
    GetBoard().Added.Subscribe(this, &EarnedItemsTutorialStep1::Board_Added);
    _earnedItems->Click.Subscribe(this, &EarnedItemsTutorialStep1::EarnedItems_Click);
}

// A click while the board isn't available ends the lesson, which would otherwise go on waiting for
// an item to be added.
void EarnedItemsTutorialStep1::EarnedItems_Click() {
    if (!GetBoard().IsAvailable())
        End();
}

void EarnedItemsTutorialStep1::Board_Added(Board& board, const BoardItemAddRemoveEventArgs& args) {
    // One item is enough. Items added later, such as the result of the merge, must not start the
    // merge step again.
    board.Added.Unsubscribe(this);
    EndStep();
    ShowMergeStep(args.Item);
}

void EarnedItemsTutorialStep1::ShowMergeStep(Ref<Item> pan) {
    const Ref<Item> partner = GetBoard().GetItem(PartnerCell);
    // When the two can't be shown as a merge, the lesson ends here, before the partner is frozen.
    if (!ShowMerge(1, pan, partner)) {
        End();
        return;
    }
    Step().Freeze(partner);
    FitMask(pan, partner);
    HintAt(pan, partner);
}

// Runs however the lesson ended, so the popup also comes up when no merge was shown.
void EarnedItemsTutorialStep1::OnEnd() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step10_MergeOnPan);
    PopupService::GetPopup<HowToPlayPopup>()->Show();
}

} // namespace Korvel::Merge
