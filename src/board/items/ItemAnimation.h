#pragma once

#include "engine/animation/Tween.h"

namespace Korvel::Merge {

class Item;

/// How an item appears, disappears and flies to a cell.
class ItemAnimation : public Object {
public:
    /// For all items. Switched off, everything is in its place at once and a move ends in the next frame.
    static void Enabled();
    static void Disabled();

    explicit ItemAnimation(Item& item);

    void Show(Action callback = {});
    void Hide(Action callback = {});
    /// Exactly one of the callbacks runs: `killed` if the move is cut short.
    void Move(Vector2 position, bool isProduced, Action completed, Action killed);
    void StopMove() { _sequence.Kill(); }
    void Destruct();

private:
    Tween ScaleIcon(float scale, Ease ease, Action callback);

    Ref<Item> _item;
    Tween _showTween;
    Tween _hideTween;
    Tween _sequence;
};

} // namespace Korvel::Merge
