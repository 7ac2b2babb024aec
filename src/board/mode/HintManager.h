#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Routine.h"
#include "framework/time/Cooldown.h"

namespace Korvel::Merge {

class Item;
class SearchItemManager;

/// After a quiet spell, makes two items that could merge lean towards each other.
class HintManager : public Object {
public:
    /// The search must outlive it.
    explicit HintManager(const SearchItemManager& search);

    void Start();
    void Start(Item& first, Item& second);
    void Stop();
    void Resume();
    void Destruct();

    /// Whether a pair is known.
    bool IsActivated() const { return _isActivated; }
    bool IsDestroyed() const { return _isDestroyed; }
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }

private:
    Routine FindPairAndCountDown();
    void ReleaseItems();
    void Lean(Item& item, const Item& towards);
    void Cooldown_Elapsed();
    void Item_MergeDisabled(Item&, bool isLocked);

    const SearchItemManager& _search;
    Cooldown _cooldown{false};
    RoutineHandle _routine;
    std::vector<Tween> _sequences;
    Ref<Item> _item1;
    Ref<Item> _item2;
    float _delay;
    bool _isActivated = false;
    bool _isDestroyed = false;
};

} // namespace Korvel::Merge
