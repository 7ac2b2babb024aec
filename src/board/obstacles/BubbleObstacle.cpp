/*
 * Runs a timed bubble around one item, swapping the item's icon for the bubble's own and locking
 * its merging until the bubble ends. OnStart sets the clock going, and the end comes through
 * Remove, Elapsed or OnItemDestructed. Remove and Elapsed go on to Replace, which frees the item,
 * destructs it and may fill its cell again; OnItemDestructed calls Free alone. Remove and
 * OnItemDestructed check IsDestroyed first, so that a bubble that has ended is not freed again.
 */
#include "board/obstacles/BubbleObstacle.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/mode/GameMode.h"
#include "board/producers/Producer.h"
#include "board/producers/ProductGenerator.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/config/DataService.h"
#include "data/config/SerializeDataService.h"
#include "data/items/MergeData.h"
#include "data/prices/Consumer.h"
#include "data/rules/CostsRule.h"
#include "engine/animation/Tween.h"
#include "framework/time/Cooldown.h"
#include "widgets/effects/ParticleManager.h"

namespace Korvel::Merge {

std::shared_ptr<ObstacleData> BubbleObstacle::GetData() const {
    auto record = std::make_shared<BubbleObstacleData>();
    Store(*record);
    return record;
}

void BubbleObstacle::OnInitialize() {
    Item& item = GetItem();
    HideIcon(true);
    _wiring.Icon->SetSprite(item.GetIcon());
    item.View().IsLastItem(false);
    GetConsumer()->SetAmount(CostsRule::Get(GetConsumer()->Type(), item));
    ReplaceInfo();
    item.SetMergeLocked(true);
}

void BubbleObstacle::OnStart() {
    TimedObstacle::OnStart();
    Tween::MoveAnchored(*_wiring.Anim, {0, 5}, 1).SetLoops(Tween::Endless, LoopType::Yoyo);
    StartClock();
    // With 12 seconds left the cooldown runs for those 12; at zero or below the bubble ends at
    // once and no cooldown is made.
    if (GetRemainingSeconds() > 0)
        Begin(GetRemainingSeconds());
    else
        Elapsed();
}

void BubbleObstacle::OnDestructed() {
    _cooldown.reset();
    TimedObstacle::OnDestructed();
}

void BubbleObstacle::Begin(float seconds) {
    GameModeAudioService::PlayOneShot(AudioType::Bubble);
    _cooldown = std::make_shared<Cooldown>(true, seconds);
    _cooldown->Elapsed.Subscribe(this, &BubbleObstacle::Elapsed);
    _cooldown->Paused.Subscribe(this, &BubbleObstacle::Cooldown_Paused);
    _cooldown->Start();
    LockProduction(true);
    SetActive(true);
    OnUpdated();
}

void BubbleObstacle::Pause(bool paused) {
    // There is no cooldown before Begin or after OnDestructed, and a pause then does nothing.
    if (_cooldown)
        _cooldown->Pause(paused);
}

void BubbleObstacle::Cooldown_Paused(bool paused, float seconds) {
    if (!paused)
        _cooldown->AddSeconds(seconds);
}

void BubbleObstacle::Remove() {
    if (IsDestroyed())
        return;
    GameModeAudioService::PlayOneShot(AudioType::Bubble);
    ParticleManager::Create("BubbleExplode", GetItem().Position());
    // The product is read while the item is still intact, because Replace destructs the item
    // before it makes the new one.
    Replace(Product(GetItem()));
}

void BubbleObstacle::OnItemDestructed() {
    // Replace has called Free by the time it destructs the item, so a call that comes from there
    // stops here and the pop is not repeated.
    if (IsDestroyed())
        return;
    GameModeAudioService::PlayOneShot(AudioType::Bubble);
    ParticleManager::Create("BubbleExplode", GetItem().Position());
    Free();
}

void BubbleObstacle::Elapsed() {
    AnalyticsTracker::Current().OnDuplicateElapsed(GetItem(), *GetConsumer());
    const auto rule = DataService::Current().GetDuplicateData(GetItem());
    // A producer takes its own seed from the game's random source, so one is made only where there is a list.
    if (rule && !rule->Products.empty()) {
        Producer products(rule->Products);
        if (!products.Products().empty())
            return Replace(products.GetRandomData());
    }
    // With no list, or a list that yields no products, the item goes and its cell is left empty.
    Replace(std::nullopt);
}

void BubbleObstacle::Free() {
    GiveBack();
    HideIcon(false);
    GetItem().SetMergeLocked(false);
    Destruct();
    OnRemoved();
}

void BubbleObstacle::Replace(const std::optional<Product>& replacement) {
    Item& item = GetItem();
    // The cell is noted before the item is destructed, as the replacement has to be placed there.
    const Coord coord = item.GetCoord();
    Free();
    item.Destruct();
    if (replacement)
        GetBoard().AddItem(coord, *ProductGenerator::CreateItem(GetBoard().GetWorldPosition(coord), *replacement), false);
}

} // namespace Korvel::Merge
