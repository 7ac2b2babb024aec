/*
 * Shows the tiers and progress of an event, and claims its won but unpaid tiers. A claim first
 * marks those tiers in the player's record and notes the payment as pending, then sends the record
 * to the backend. A refusal puts the old states back; a success ends the event, executes the
 * rewards and lets them fly. The page may be gone before the answer or the landing, so both
 * callbacks hold a reference to it that they test before use.
 */
#include "meta/events/popups/BoardEventPopupItem.h"

#include <fmt/format.h>

#include "data/catalogues/ItemVisuals.h"
#include "data/events/PlayerEvents.h"
#include "data/network/INetwork.h"
#include "data/network/NetworkManager.h"
#include "data/player/PlayerData.h"
#include "data/rewards/PendingClaims.h"
#include "data/rewards/Reward.h"
#include "data/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/serialization/EnumName.h"
#include "meta/RewardVolley.h"
#include "meta/events/ProgressiveBoardGameEvent.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/characters/Character.h"
#include "widgets/overlays/Loading.h"
#include "widgets/progress/Progress.h"
#include "widgets/progress/RewardProgress.h"

namespace Korvel::Merge {
namespace {

/// The event goes back to having started as well, or the next launch would drop it with its tiers unpaid.
void UndoClaim(BoardGameEventProgressData& record, const std::vector<int>& states) {
    // The position in the list is the tier's number, so the list must be the full one, as it was
    // before the claim.
    for (int tier = 0; tier < std::ssize(states); ++tier)
        record.UpdateReward(tier, static_cast<RewardProgressState>(states[tier]));
    record.SetState(GameEventState::Start);
}

} // namespace

std::shared_ptr<ProgressiveBoardGameEvent> BoardEventPopupItem::Progressive() const {
    // The cast is unchecked, so this page may only be given events that derive from
    // ProgressiveBoardGameEvent.
    return std::static_pointer_cast<ProgressiveBoardGameEvent>(GameEvent());
}

void BoardEventPopupItem::OnInitialized() {
    const auto event = Progressive();
    _wiring.HelpButton->Click.Subscribe(this, &BoardEventPopupItem::OnHelped);
    _wiring.Progress->GetNode().SetActive(!event->IsCompletedAndClaimed());
    RewardProgress().Initialize(event->Progress(), event->ProgressRecord().Rewards(), event->IsEnded());
    if (_wiring.CountText)
        _wiring.CountText->SetText(std::to_string(RewardProgress().Slider()->Value()));
    PrepareProgress();
    PrepareIcon(event->ID());
    // Raises Initialized, whose listeners walk the reward track, so the track has to be filled
    // before this call.
    BaseEventPopupItem::OnInitialized();
    if (IsActiveAndEnabled())
        PrepareCharacter();
}

void BoardEventPopupItem::OnEnabled() {
    // Enabled before Initialize, the page has no event to take a mood from; OnInitialized then
    // starts the character itself.
    if (IsInitialized())
        PrepareCharacter();
}

void BoardEventPopupItem::PrepareProgress() {
    const BoardGameEvent::ProgressValue shown = Progressive()->GetShownProgress();
    // Min is the amount shown as reached, not the lower end, which is 0. With Min 3 and Max 10 the
    // bar is given 3, 0 and 10, and the text reads 3/10.
    _wiring.Progress->Initialize(static_cast<float>(shown.Min), 0, static_cast<float>(shown.Max));
    _wiring.ProgressText->SetText(fmt::format("{}/{}", shown.Min, shown.Max));
}

void BoardEventPopupItem::PrepareIcon(const std::string& id) {
    if (const auto visual = ItemVisualDataManager::GetItemData(id, 0))
        _wiring.Progress->Icon()->SetSprite(visual->Sprite);
}

ExpressionType BoardEventPopupItem::Mood() const {
    if (GameEvent()->IsEnded())
        return GameEvent()->IsCompleted() ? ExpressionType::Happy : ExpressionType::Angry;
    return GameEvent()->IsCompletedAndClaimed() ? ExpressionType::Happy : ExpressionType::Idle;
}

void BoardEventPopupItem::PrepareCharacter() {
    // A routine still waiting for its frame would otherwise set the older mood as well.
    _characterRoutine.Stop();
    _characterRoutine = StartRoutine(SetAnimationNextFrame(Mood()));
}

Routine BoardEventPopupItem::SetAnimationNextFrame(ExpressionType expression) {
    co_await Wait::NextFrame();
    if (_wiring.Character)
        _wiring.Character->SetAnimation(EnumName(expression));
}

void BoardEventPopupItem::OnClaimed() {
    BoardGameEventProgressData& record = Progressive()->ProgressRecord();
    // A copy, taken before GetRewards turns each Win into Claim. Both the keys below and the way
    // back after a refusal need the old states.
    const std::vector<int> states = record.Rewards();
    const Rewards rewards = GetRewards();
    _isClaiming = true;
    Loading::Show();

    // The keys are the event's name, its run and the won tiers. If tiers 0 and 2 are won and tier
    // 1 is already claimed, "0" and "2" follow the first two.
    std::vector<std::string> keys{Progressive()->EventName(), PlayerEvents::RunIdOf(record.Data())};
    for (int tier = 0; tier < std::ssize(states); ++tier) {
        if (states[tier] == static_cast<int>(RewardProgressState::Win))
            keys.push_back(std::to_string(tier));
    }
    // Noted before the request goes out, and removed as soon as any answer arrives.
    const int pending = PendingClaims::Add(ClaimKind::EventTiers, std::move(keys), rewards);

    // The popup closes now, so the payment does not depend on this item's still being there.
    const auto settle = [item = Ref(this), event = Progressive(), states, rewards,
                         pending](const NetworkResponse& response) {
        Loading::Hide();
        PendingClaims::Remove(pending);
        if (response.HasErrors()) {
            UndoClaim(event->ProgressRecord(), states);
            Log::Warning("Failed to claim message. " + response.Errors->Message);
            if (item) {
                item->_isClaiming = false;
                item->ClaimFailed.Raise(item);
            }
            return;
        }
        // The qualified call just raises Claimed. A virtual one would land in this class's
        // override and start a second claim.
        if (item)
            item->BaseEventPopupItem::OnClaimed();
        event->End();
        // Executed ahead of the flight, so the payment does not hang on the animation or on the
        // page.
        ExecuteRewards(rewards);
        CollectRewards(rewards, item);
    };
    NetworkManager::Current()->ClaimEvents(PlayerData::Events().JSON(), settle);
}

BoardEventPopupItem::Rewards BoardEventPopupItem::GetRewards() {
    BoardGameEventProgressData& record = Progressive()->ProgressRecord();
    Rewards all;
    // Each round moves one tier from Win to Claim, and the loop stops when the record counts as
    // claimed. It relies on GetNextIndex finding a won tier until then.
    while (!record.IsClaimed()) {
        const int tier = record.GetNextIndex(RewardProgressState::Win);
        record.UpdateReward(tier, RewardProgressState::Claim);
        const Rewards& rewards = Progressive()->Progress()[tier].Rewards;
        all.insert(all.end(), rewards.begin(), rewards.end());
    }
    return RewardManager::Concat(all);
}

void BoardEventPopupItem::ExecuteRewards(const Rewards& rewards) {
    for (const auto& reward : rewards)
        reward->Execute(false);
}

void BoardEventPopupItem::CollectRewards(const Rewards& rewards, Ref<BoardEventPopupItem> item) {
    RewardVolley volley;
    for (const auto& reward : rewards)
        volley.Add(reward, {});
    volley.Fly([item] {
        if (!item)
            return;
        item->_isClaiming = false;
        item->OnCollectCompleted();
        // The popup queue may have moved on to the next event's item by now.
        if (item)
            item->OnEnded();
    });
}

} // namespace Korvel::Merge
