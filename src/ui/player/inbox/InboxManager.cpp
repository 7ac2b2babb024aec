/*
 * Runs the inbox between the backend, the stored messages and the two popups. A tick counts down
 * to the next poll, and a fresh list goes to the list popup. Opening a message marks it read at
 * once. A single claim changes its flags only after the backend has agreed, while the claim of
 * everything changes them first and restores them on an error. Both claims register the rewards as
 * pending before the request and pay them only on success.
 */
#include "ui/player/inbox/InboxManager.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/network/NetworkManager.h"
#include "data/player/PlayerData.h"
#include "data/rewards/PendingClaims.h"
#include "data/rewards/RewardManager.h"
#include "engine/core/TimedCall.h"
#include "framework/core/Debugger.h"
#include "ui/player/inbox/InboxItemDetailsPopup.h"
#include "ui/player/inbox/InboxPopup.h"
#include "widgets/overlays/Loading.h"
#include "widgets/popups/RewardsContainer.h"

namespace Korvel::Merge {

namespace {

/// Each reward flies from its own view, or without one from the middle of the screen.
void Pay(const std::vector<std::shared_ptr<Reward>>& rewards, const std::vector<Ref<RewardComponent>>& views = {}) {
    // All rewards are credited before the first one flies.
    for (const auto& reward : rewards)
        reward->Execute(false);
    AnalyticsTracker::Current().OnMessageClaimed(rewards);

    // Views are matched to rewards by position: with three rewards and two views, the third gets
    // the default Vector2().
    for (int turn = 0; turn < std::ssize(rewards); ++turn)
        rewards[turn]->MoveInTurn(turn, turn < std::ssize(views) ? views[turn]->GetNode().Position() : Vector2());
    AnalyticsTracker::Current().OnRewardClaimed("Message", rewards);
}

/// A message's flags as they were before a request that may yet fail.
struct FormerFlags {
    void Restore() const {
        Message->SetRead(IsRead);
        Message->SetClaimed(IsClaimed);
    }

    // Holding the message itself keeps it restorable even if a poll replaces the list in the
    // meantime.
    std::shared_ptr<MessageData> Message;
    bool IsRead;
    bool IsClaimed;
};

} // namespace

const MessageList& InboxManager::Messages() const {
    return PlayerData::Messages().Get();
}

void InboxManager::OnStart() {
    BaseComponent::OnStart();
    TimedCall::Every(*this, INVOKE_REPEATING, [this] { Tick(); });
    _popup->UpdateData(Messages());
    // The start-up fetched them before it told the backend the player's language, which may since have changed.
    Check();
    _popup->Readed.Subscribe(this, &InboxManager::Popup_Readed);
    _popup->ReadAndClaimAllClick.Subscribe(this, &InboxManager::Popup_ReadAndClaimAllClick);
    _popupDetails->Claimed.Subscribe(this, &InboxManager::PopupDetails_Claimed);
}

void InboxManager::Tick() {
    // The flag is tested first, so an outstanding check halts the countdown and a tick cannot
    // start a second poll beside it.
    if (_isCheckCompleted && --_interval <= 0) {
        _interval = CHECK_INBOX_INTERVAL;
        Check();
    }
    if (_popup->Visible())
        _popup->UpdateTime();
}

void InboxManager::Check() {
    _isCheckCompleted = false;
    PlayerData::Messages().Update(WhileAlive(this, [this](bool isUpToDate) {
        // Set whatever the result, or one failed check would end the polling for good.
        _isCheckCompleted = true;
        if (isUpToDate)
            _popup->UpdateData(Messages());
    }));
}

void InboxManager::Popup_Readed(InboxItem&, std::shared_ptr<MessageData> message) {
    if (!message->IsRead()) {
        // Marked before the request and left so on an error, which is only logged.
        message->SetRead(true);
        _popup->UpdateVisual();
        NetworkManager::Current()->ReadMessage(message->ID, [](const NetworkResponse& response) {
            if (response.HasErrors())
                Debugger::LogError("Failed to read message. " + response.Errors->Message);
            else
                Debugger::LogSuccess("Successfuly read message..");
        });
    }
    _popupDetails->Initialize(std::move(message));
    _popupDetails->Show();
}

void InboxManager::PopupDetails_Claimed(InboxItemDetailsPopup&, std::shared_ptr<MessageData> message) {
    // Tested again here, as the message's state may have changed since the button was last drawn.
    if (message->IsClaimed() || !message->IsAllowed())
        return;
    const int pending = PendingClaims::Add(ClaimKind::Messages, {message->ID}, message->Rewards);
    const auto answered = [this, message, pending](const NetworkResponse& response) {
        Loading::Hide();
        PendingClaims::Remove(pending);
        if (response.HasErrors())
            return Debugger::LogError("Failed to claim message. " + response.Errors->Message);
        message->SetClaimed(true);
        // A poll may have replaced the list since the message was opened.
        for (const auto& listed : Messages()) {
            if (listed->ID == message->ID)
                listed->SetClaimed(true);
        }
        // Has to precede the details popup's UpdateVisual, which clears the container whose views
        // give the rewards their starting points.
        Pay(message->Rewards, _popupDetails->GetRewardsContainer().Rewards());
        _popupDetails->UpdateVisual();
        _popup->UpdateVisual();
    };
    Loading::Show();
    NetworkManager::Current()->ClaimMessage(message->ID, WhileAlive(this, answered));
}

void InboxManager::Popup_ReadAndClaimAllClick() {
    std::vector<FormerFlags> former;
    std::vector<std::string> ids;
    std::vector<std::shared_ptr<Reward>> rewards;
    PlayerData::Messages().ChangeTogether([&] {
        for (const auto& message : Messages()) {
            // Recorded before either flag is touched, and for every message, since even those that
            // cannot be claimed are marked read.
            former.push_back({message, message->IsRead(), message->IsClaimed()});
            message->SetRead(true);
            if (message->IsClaimed() || !message->IsAllowed())
                continue;
            // Of three messages, one already claimed, one not allowed and one open, all three
            // enter `former`, but only the last enters `ids` and gives its rewards.
            message->SetClaimed(true);
            ids.push_back(message->ID);
            rewards.insert(rewards.end(), message->Rewards.begin(), message->Rewards.end());
        }
    });

    const auto merged = RewardManager::Concat(rewards);
    const int pending = PendingClaims::Add(ClaimKind::Messages, ids, merged);
    const auto answered = [this, former, merged, pending](const NetworkResponse& response) {
        Loading::Hide();
        PendingClaims::Remove(pending);
        if (response.HasErrors()) {
            Debugger::LogError("Failed to read all messages. " + response.Errors->Message);
            // `former` was copied into the handler, because the local one is gone by the time the
            // answer comes.
            PlayerData::Messages().ChangeTogether([&former] {
                for (const FormerFlags& flags : former)
                    flags.Restore();
            });
        } else {
            Pay(merged);
        }
        _popup->UpdateVisual();
    };
    Loading::Show();
    NetworkManager::Current()->ReadAndClaimAllMessages(ids, WhileAlive(this, answered));
}

} // namespace Korvel::Merge
