/*
 * Waits a moment, picks two items that can merge, and after a further delay makes them lean
 * towards each other until stopped. Start restarts a routine that fills in the pair and starts the
 * cooldown; when the cooldown elapses, Lean runs once for each item. Stop ends the tweens and
 * forgets the pair, so the next Start searches again. Destruct is final, as Start then begins no
 * routine.
 */
#include "board/mode/HintManager.h"

#include "board/SortingOrderType.h"
#include "board/items/Item.h"
#include "board/mode/SearchItemManager.h"
#include "data/config/DataService.h"
#include "framework/routines/Yielders.h"

namespace Korvel::Merge {

HintManager::HintManager(const SearchItemManager& search)
    : _search(search), _delay(DataService::Current().GameSettings().HintDelay()) {
    _cooldown.Elapsed.Subscribe(this, &HintManager::Cooldown_Elapsed);
}

void HintManager::Start() {
    _routine.Stop();
    if (!_isDestroyed)
        _routine = Routines::Start(*this, FindPairAndCountDown());
}

void HintManager::Start(Item& first, Item& second) {
    ReleaseItems();
    _item1 = first;
    _item2 = second;
    Start();
}

void HintManager::Stop() {
    // The list is emptied as the tweens are killed, since Cooldown_Elapsed starts no hint while it
    // has entries.
    for (const Tween& sequence : std::exchange(_sequences, {}))
        sequence.Kill();
    _cooldown.Stop();
    ReleaseItems();
}

void HintManager::Resume() {
    Stop();
    Start();
}

void HintManager::Destruct() {
    _isDestroyed = true;
    _routine.Stop();
    Stop();
}

Routine HintManager::FindPairAndCountDown() {
    co_await Yielders::Get(0.3f);
    // A pair handed to Start(first, second), or one still held, is kept; the search runs only if
    // either item is null.
    if (!_item1 || !_item2) {
        ReleaseItems();
        if (const auto pair = _search.GetAnyMatchingItems({}, true, true))
            std::tie(_item1, _item2) = *pair;
    }
    _isActivated = _item1 && _item2;
    _cooldown.SetInterval(_delay);
    _cooldown.Start();
}

void HintManager::ReleaseItems() {
    for (const Ref<Item>& item : {std::exchange(_item1, nullptr), std::exchange(_item2, nullptr)}) {
        if (!item)
            continue;
        item->MergeDisabled.Unsubscribe(this);
        item->SetOverrideSorting(false);
    }
}

void HintManager::Lean(Item& item, const Item& towards) {
    const Vector2 way = towards.Position() - item.Position();
    // Two items at nearly the same position give no direction, so the icon only grows and nothing
    // is divided by zero.
    const Vector2 direction = way.Length() < 1e-5f ? Vector2{} : way / way.Length();
    const Ref<Node> icon = item.View().Icon().GetNode();

    item.MergeDisabled.Subscribe(this, &HintManager::Item_MergeDisabled);
    item.SetSortingOrder(SortingOrderType::Hint);
    // For an item 140 wide the icon moves 20 towards the other while it grows to 1.1, then back,
    // endlessly. Killing the sequence restores scale and position.
    _sequences.push_back(Tween::Sequence(icon)
                             .Append(Tween::Scale(icon, 1.1f, 1))
                             .Join(Tween::MoveAnchored(icon, direction * (item.GetNode().Size().X / 7), 1))
                             .SetLoops(Tween::Endless, LoopType::Yoyo)
                             .SetEase(Ease::OutQuint)
                             .OnKill(this, [icon] {
                                 icon->SetScale(1);
                                 icon->SetLocalPosition({});
                             }));
}

void HintManager::Cooldown_Elapsed() {
    if (!_isActivated || !_item1 || !_item2 || !_sequences.empty())
        return;
    Lean(_item1, _item2);
    Lean(_item2, _item1);
}

void HintManager::Item_MergeDisabled(Item&, bool isLocked) {
    if (isLocked)
        Stop();
}

} // namespace Korvel::Merge
