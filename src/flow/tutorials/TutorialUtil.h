#pragma once

#include "board/SortingOrderType.h"
#include "flow/tutorials/TutorialOverlay.h"
#include "flow/tutorials/TutorialPointer.h"

namespace Korvel::Merge {

class Item;

/// The drawing orders of an overlay, and of what is raised above it.
namespace TutorialOrder {

/// As it is created. The board's own merge hint shows through it.
constexpr int Overlay = SortingOrderType::Hint - 1;
constexpr int Item = SortingOrderType::Hint;
constexpr int RaisedOverlay = SortingOrderType::Hint + 1;
constexpr int Element = SortingOrderType::Hint + 2;
constexpr int PopupOverlay = SortingOrderType::Popup + 1;
constexpr int PopupElement = SortingOrderType::Popup + 2;

} // namespace TutorialOrder

/// Positions are on the canvas. Whatever is created here is removed by its Destruct.
namespace TutorialUtil {

Ref<TutorialOverlay> CreateOverlay();
/// Unseen until it is given a sequence.
Ref<TutorialPointer> CreatePointer();
Ref<TutorialPointer> CreateTapPointer(Vector2 position);
Ref<TutorialPointer> CreateTapPointer(Node& target, Vector2 offset = {});
Ref<TutorialPointer> CreateMovePointer(Vector2 start, Vector2 stop);

/// The board's item that the player would miss least in the inventory; null if none can go there.
Ref<Item> GetStorableItem();

} // namespace TutorialUtil

} // namespace Korvel::Merge
