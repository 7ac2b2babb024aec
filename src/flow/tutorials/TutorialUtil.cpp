/*
 * Builds the overlay and the hands that tutorials show on the canvas, and picks an item for the
 * inventory lesson. The tap and move hands share CreatePointer, which makes one at zero scale, and
 * then receive their sequence. GetStorableItem reads the current board and its orders and changes
 * neither.
 */
#include "flow/tutorials/TutorialUtil.h"

#include <algorithm>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/selection/BoardOrderSelectManager.h"
#include "engine/scene/Templates.h"
#include "widgets/App.h"

namespace Korvel::Merge {

Ref<TutorialOverlay> TutorialUtil::CreateOverlay() {
    return Templates::Instantiate<TutorialOverlay>("TutorialOverlay", App::GetCanvas());
}

Ref<TutorialPointer> TutorialUtil::CreatePointer() {
    const Ref<TutorialPointer> pointer = Templates::Instantiate<TutorialPointer>("TutorialPointer", App::GetCanvas());
    pointer->GetNode().SetScale(0);
    return pointer;
}

Ref<TutorialPointer> TutorialUtil::CreateTapPointer(Vector2 position) {
    const Ref<TutorialPointer> pointer = CreatePointer();
    pointer->CreateTapSequence(position);
    return pointer;
}

Ref<TutorialPointer> TutorialUtil::CreateTapPointer(Node& target, Vector2 offset) {
    // The sequence starts at the bare position of the target; the offset takes effect through
    // Follow.
    const Ref<TutorialPointer> pointer = CreateTapPointer(target.Position());
    pointer->Follow(target, offset);
    return pointer;
}

Ref<TutorialPointer> TutorialUtil::CreateMovePointer(Vector2 start, Vector2 stop) {
    const Ref<TutorialPointer> pointer = CreatePointer();
    pointer->CreateMoveSequence(start, stop);
    return pointer;
}

Ref<Item> TutorialUtil::GetStorableItem() {
    GameMode& mode = App::Get<GameMode>();
    const BoardOrderSelectManager& orders = mode.GetOrderSelectManager();
    const std::vector<Ref<Item>> candidates = mode.GetBoard().GetItems([&](Item& item) {
        const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(item);
        // With no orders, an item in a stored obstacle is still a candidate, and one in another
        // kind of obstacle is not. As soon as there is one order, an obstacle of either kind rules
        // the item out.
        const bool isHeld = obstacle && (orders.Count() > 0 || !dynamic_cast<IStoredObstacle*>(obstacle.Get()));
        return !item.IsProducer() && !item.Locked() && !isHeld && orders.GetOrderedItems(item).empty();
    });
    if (candidates.empty())
        return nullptr;
    // Prefers the greatest row, and the first found among equals: of rows 2, 5 and 5 it takes the
    // first 5. The list must not be empty here, which the return above ensures.
    return std::ranges::max(candidates, {}, [](const Ref<Item>& item) { return item->GetCoord().Y; });
}

} // namespace Korvel::Merge
