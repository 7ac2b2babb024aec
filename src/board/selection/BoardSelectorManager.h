#pragma once

#include <vector>

#include "board/items/ItemContracts.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Pointer.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Merge {

/// Reports the taps on the selectable of its node. Disabling it makes that selectable unselectable.
class SelectableComponent : public BaseComponent, public IPressHandler {
public:
    Event<ISelectable&> Selected;

private:
    void OnPointerUp(const PointerEvent&) override;
};

/// The frame around the selected item.
class BoardSelector : public BaseUIComponent {};

/// Keeps one item selected: the one that the player last tapped or dragged.
class BoardSelectorManager : public BaseComponent {
public:
    /// With true when it gains the selection, also again, and false when it loses it.
    Event<ISelectable&, bool> Selected;

    explicit BoardSelectorManager(Template<BoardSelector> prefab) : _prefab(std::move(prefab)) {}

    /// The selectable stays registered until it is destructed.
    void Add(BaseComponent& item);
    void Select(ISelectable& selectable);
    void Unselect();
    Ref<ISelectable> Current() const { return _current; }
    BoardSelector& Selector();

    /// For a board that is being torn down: nothing is registered from then on.
    void UnregisterItems();
    void Reset() { UnregisterItems(); }

private:
    void OnApplicationQuit() override { UnregisterItems(); }
    void Unregister(BaseComponent& item);

    void Item_Destructed(BaseComponent& item);
    void SelectableComponent_Selected(ISelectable& selectable);
    void DragComponent_BeginDrag(const PointerEvent& pointer);
    void DragComponent_EndDrag();
    void DragComponent_CancelDrag(const PointerEvent& pointer);

    Template<BoardSelector> _prefab;
    Ref<BoardSelector> _selector;
    std::vector<Ref<BaseComponent>> _items;
    Ref<ISelectable> _current;
    Ref<Node> _currentDrag;
    /// A refused drag has just selected its item, so the release that follows must not do so again.
    bool _isDragSelect = false;
    bool _isClosed = false;
};

} // namespace Korvel::Merge
