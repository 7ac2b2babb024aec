/*
 * Builds the steps of a lesson that is explained on an overlay. CreateOverlay replaces the overlay
 * that shows; ShowButton and ShowMerge call it, then raise their targets and place the hand
 * through the base class's step. EndStep takes the overlay away before the base class ends the
 * step. FitMask resizes the current overlay's mask, so one must have been created first.
 */
#include "flow/tutorials/OverlayTutorial.h"

#include "board/items/Item.h"
#include "board/merging/MatchExecuterManager.h"
#include "board/mode/GameMode.h"
#include "board/mode/HintManager.h"

namespace Korvel::Merge {

TutorialOverlay& OverlayTutorial::CreateOverlay(int keyIndex, bool closeable) {
    RemoveOverlay();
    _overlay = TutorialUtil::CreateOverlay();
    _overlay->Info().SetText(_keys.at(keyIndex));
    _overlay->Mask().SetSize(_size);
    _overlay->SetSortingOrder(TutorialOrder::Overlay);
    _overlay->SetEnabledCloseButton(closeable);
    _overlay->CloseClick.Subscribe(this, &Tutorial::End);
    return _overlay;
}

void OverlayTutorial::RemoveOverlay() {
    // The member is cleared before the destruct call, so a nested call finds nothing to remove.
    if (_overlay)
        std::exchange(_overlay, nullptr)->Destruct();
}

void OverlayTutorial::EndStep() {
    RemoveOverlay();
    Tutorial::EndStep();
}

TutorialOverlay& OverlayTutorial::ShowButton(int keyIndex, Node& button, Vector2 infoPosition, int overlayOrder) {
    TutorialOverlay& overlay = CreateOverlay(keyIndex);
    overlay.SetSortingOrder(overlayOrder);
    overlay.MaskOn(button);
    overlay.Info().MoveTo(infoPosition);
    // At least one above the overlay, which would otherwise stop the pointer before it reached the
    // button.
    Step().Raise(button, std::max(overlayOrder + 1, TutorialOrder::Element));
    Step().PointAt(button);
    return overlay;
}

bool OverlayTutorial::WouldMerge(const Ref<Item>& item, const Ref<Item>& target) {
    const auto isOnBoard = [](const Ref<Item>& one) { return one && one->IsInitialized(); };
    // Only the dragged item has to be unlocked; the target's lock is not looked at here.
    return isOnBoard(item) && isOnBoard(target) && item != target && !item->Locked() &&
           MatchExecuterManager::IsSame(target, item);
}

bool OverlayTutorial::ShowMerge(int keyIndex, Ref<Item> item, Ref<Item> target) {
    if (!WouldMerge(item, target))
        return false;

    TutorialOverlay& overlay = CreateOverlay(keyIndex);
    overlay.Mask().SetPosition(Lerp(CellPosition(item->GetCoord()), CellPosition(target->GetCoord()), 0.5f));
    overlay.Info().MoveTo(CellPosition(LowerInfoCell));
    Step().Raise(*item);
    Step().Raise(*target);
    Step().PointFromTo(*item, *target);
    EndWhenGone(item);
    EndWhenGone(target);
    Mode().Matched.Subscribe(&Step(), [this] { End(); });
    return true;
}

void OverlayTutorial::FitMask(const Item& first, const Item& second) {
    const Coord from = first.GetCoord();
    const Coord to = second.GetCoord();
    // Neighbours at (2, 3) and (3, 3) give 1 + 2 by 0 + 2, a mask of 3 by 2 cells.
    const Vector2 cells{static_cast<float>(std::abs(from.X - to.X) + 2), static_cast<float>(std::abs(from.Y - to.Y) + 2)};
    _overlay->Mask().SetSize(first.GetNode().Size() * cells);
}

void OverlayTutorial::HintAt(Item& item, Item& target) {
    const auto hint = [this, item = Ref(&item), target = Ref(&target)] {
        Mode().GetHintManager().Stop();
        Mode().GetHintManager().Start(item, target);
    };
    hint();
    // A finished move starts the hint afresh from where the items now lie.
    item.MoveCompleted.Subscribe(&Step(), hint);
    target.MoveCompleted.Subscribe(&Step(), hint);
}

} // namespace Korvel::Merge
