/*
 * Supplies the steps that merge rules share and the default rule for two equal items. Join swaps
 * the pair for one new item, and Celebrate then adds effect, sound and possible extras around it.
 * Extras need a free cell, and each kind checks for one just before it is made.
 */
#include "board/merging/MatchExecutor.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/merging/DuplicatesAndRewardsFactory.h"
#include "board/merging/MatchExecuterManager.h"
#include "board/powerups/PowerUpManager.h"
#include "data/rules/CommonShopRules.h"
#include "framework/audio/AudioService.h"
#include "framework/serialization/EnumName.h"
#include "widgets/effects/ParticleManager.h"

namespace Korvel::Merge {

namespace {

std::shared_ptr<PowerUpData> UnitedPowerUp(Item& item, Item& other) {
    const Ref<PowerUp> first = PowerUpManager::GetPowerUp(item);
    const Ref<PowerUp> second = PowerUpManager::GetPowerUp(other);
    // Whichever power-up exists does the uniting and may be handed an empty partner; with neither,
    // the result is null.
    return first ? first->UnitePowerUps(second) : second ? second->UnitePowerUps(first) : nullptr;
}

/// The extra flies from the merged item to the nearest free cell.
void AddBeside(Item& item, Ref<Item> extra) {
    // CreateDuplicate returns null for a product without a row, and then nothing is added.
    if (extra)
        item.GetBoard().AddItem(item.GetBoard().GetEmptyCoord(item.GetCoord()), extra, true);
}

} // namespace

void MatchExecutor::PlayAudio(AudioType type, int order) const {
    // A sound that is not configured is skipped.
    if (AudioService::Current().GetAudio(EnumName(type)))
        AudioService::Current().PlayOneShot(EnumName(type), order);
}

Coord MatchExecutor::CellUnder(Item& item) {
    return item.GetBoard().GetGrid().GetCoord(item.GetNode().LocalPosition());
}

Ref<Item> MatchExecutor::Join(Item& item, Item& other, const BoardItemData& result) {
    // Cell and board are taken from the item before it is removed; afterwards its place on the
    // board can no longer be relied on.
    const Coord cell = CellUnder(item);
    Board& board = item.GetBoard();
    board.RemoveItem(item, true);
    board.RemoveItem(other, true);
    const Ref<Item> joined = MatchExecuterManager::CreateItem(result);
    // The new item is added as matched and without the fly-in animation.
    board.AddItem(cell, joined, false, true);
    return joined;
}

void MatchExecutor::Celebrate(Item& result) const {
    ParticleManager::Create("Merge", result.GetBoard().GetWorldPosition(result.GetCoord()));
    // Sound steps count from 0, so a result of level 1, the first merge of a chain, plays step 0.
    PlayAudio(result.Order() - 1);
    CreateMergeRewardsOrDuplicates(result);
}

void MatchExecutor::CreateMergeRewardsOrDuplicates(Item& item) {
    // The reward comes first and may take the last free cell, in which case no duplicate is made.
    CreateMergeRewards(item);
    CreateDuplicates(item, false);
}

void MatchExecutor::CreateMergeRewards(Item& item) {
    // Checked before the draw, so no item is created that has nowhere to go.
    if (!item.GetBoard().IsAvailable())
        return;
    if (const std::optional<Product> reward = DuplicatesAndRewardsFactory::GetRewardsProduct(item))
        AddBeside(item, DuplicatesAndRewardsFactory::CreateReward(item.Position(), *reward));
}

void MatchExecutor::CreateDuplicates(Item& item, bool force) {
    // `force` skips the shop rule and the draw, but not the need for a free cell.
    if (item.GetBoard().IsAvailable() && (force || IsDuplicatesAvailable(item)))
        AddBeside(item, DuplicatesAndRewardsFactory::CreateDuplicate(item.Position(), item));
}

bool MatchExecutor::IsDuplicatesAvailable(Item& item) {
    return CommonShopRules::IsAvailable("Duplicates") && DuplicatesAndRewardsFactory::IsAvailableDuplicates(item);
}

bool DefaultMatchExecutor::IsSame(Item& item, Item& other) const {
    return &other != &item && item.MatchID() == other.MatchID() && !other.IsMaxLevel();
}

MatchExecutor::Items DefaultMatchExecutor::Execute(Item& item, Item& other) {
    const int levels = ItemVisualDataManager::GetVisualData(other.ID())->Count();
    // Has to happen before Join, which takes both items and their power-ups off the board.
    const std::shared_ptr<PowerUpData> powerUp = UnitedPowerUp(item, other);
    // Chain and level come from `other`. For two equal items this makes no difference, but the
    // joker rule inherits this method and passes the joker as `item`.
    const Ref<Item> result = Join(item, other, {other.ID(), std::min(levels, other.Order() + 1)});
    if (powerUp)
        PowerUpManager::Add(*powerUp, result);
    Celebrate(result);
    return {result};
}

} // namespace Korvel::Merge
