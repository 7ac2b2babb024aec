/*
 * Lets a tap collect a selected board item: OnUp checks the conditions, OnExecuted grants the
 * reward, and the item then leaves the board. CurrencyItem adds the flight to the counter, and
 * reports completion when the last piece has landed.
 */
#include "board/currency/CurrencyItem.h"

#include "board/Board.h"
#include "board/mode/GameMode.h"
#include "board/obstacles/ObstacleManager.h"
#include "data/analytics/AnalyticsTracker.h"
#include "data/catalogues/UIDatas.h"
#include "data/rewards/Reward.h"
#include "framework/serialization/FieldTable.h"
#include "framework/utilities/StringExtensions.h"

namespace Korvel::Merge {

const FieldTable& BaseCurrencyItem::Fields() const {
    static const FieldTable table(Item::Fields(), {{"CurrencyType", NotSaved, &BaseCurrencyItem::_currencyType},
                                                   {"Reward", NotSaved, &BaseCurrencyItem::_reward}});
    return table;
}

void BaseCurrencyItem::Initialize(Board& board) {
    Item::Initialize(board);
    _lastItemParticle->SetActive(IsMaxLevel());
}

void BaseCurrencyItem::Release() {
    // The item can be used again, so neither a switched-off tap nor the old reward may carry over.
    Enabled = true;
    _reward.reset();
    Item::Release();
}

std::string BaseCurrencyItem::GetRewardName() const {
    const std::string currency = _reward ? _reward->Currency() : "";
    const std::string* themed = UIDataManager::Current().IDs.Find(currency);
    return StringExtensions::ToLowerInvariant(themed ? *themed : currency);
}

bool BaseCurrencyItem::IsCollectable() {
    const Ref<Obstacle> obstacle = ObstacleManager::GetObstacle(*this);
    // An obstacle blocks the tap only while it is active.
    return Enabled && _reward && IsSelected() && !IsDrag() && !Locked() && !(obstacle && obstacle->IsActive());
}

void BaseCurrencyItem::OnUp() {
    Item::OnUp();
    if (IsCollectable()) {
        // OnExecuted dereferences _reward, which Release clears, so the removal has to come
        // second.
        OnExecuted();
        GetBoard().RemoveItem(*this);
    }
}

void BaseCurrencyItem::OnExecuted() {
    GameModeAudioService::PlayOneShot(AudioType::CurrencyCollect);
    RewardExecuted.Raise(*this, *_reward);
    _reward->Execute(false);
    AnalyticsTracker::Current().OnCurrencyItemCollected(*_reward);
}

void CurrencyItem::OnExecuted() {
    BaseCurrencyItem::OnExecuted();
    // OnCompleted runs on the call that brings this to zero: with a count of 3, the first two
    // calls only lower it and the third completes. It is shared because it must outlive this
    // method and stay one counter across copies of the callback.
    const auto flying = std::make_shared<int>(GetReward()->Count());
    GetReward()->Move(Position(), {}, WhileAlive(this, [this, flying](Reward& reward) {
                          if (--*flying == 0)
                              OnCompleted(reward);
                      }));
}

} // namespace Korvel::Merge
