/*
 * Sets the look of an item's parts: the icon, the cover of a locked item and the particle that
 * announces a merge.
 */
#include "board/items/BoardItemView.h"

#include "board/SortingOrderType.h"
#include "data/catalogues/ObstacleVisuals.h"

namespace Korvel::Merge {

void BoardItemView::Initialize(const ItemVisualData& entry) {
    Notice(false);
    Container().SetLocalPosition({});
    UpdateIcon(entry);
    Locked().SetSprite(ObstacleVisualDataManager::GetFracture());
}

void BoardItemView::ShowLocked(bool isLocked) {
    Locked().GetNode().SetActive(isLocked);
    Icon().Picture().SetGrey(isLocked ? 0.55f : 0);
}

void BoardItemView::Notice(bool same) {
    Node& particle = _wiring.MergeActiveParticle->GetNode();
    // Item::OnDrag lifts the dragged item to SortingOrderType::Drag, so the particle sorts one
    // above it.
    particle.SetSortingOrder(same ? std::optional(SortingOrderType::Drag + 1) : std::nullopt);
    particle.SetActive(same);
}

} // namespace Korvel::Merge
