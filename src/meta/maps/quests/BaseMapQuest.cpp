/*
 * Keeps a quest marker in step with its price, then runs the quest's scene as a chain of
 * callbacks. Initialize has to come before Begin, because the scene reads the map and data that it
 * stores. From Begin the chain runs through OnBegan, the first dialogue, the command,
 * OnCommandCompleted, the second dialogue and OnCompleted; a dialogue or command that the quest
 * lacks is stepped over at once. Map scrolling stays off from the start of this chain until its
 * closing fade has covered the screen.
 */
#include "meta/maps/quests/BaseMapQuest.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/maps/MapData.h"
#include "data/prices/Consumer.h"
#include "engine/animation/ShowHide.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/transitions/Transitions.h"
#include "meta/maps/IMap.h"
#include "meta/maps/popups/QuestPopups.h"
#include "meta/maps/quests/MapQuestCommand.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/dialogue/DialogueService.h"

namespace Korvel::Merge {

void BaseMapQuest::OnCreated() {
    GetNode().Get<UIButton>()->Click.Subscribe(this, [this] { Click.Raise(*this); });
    Transition().ShowStarted.Subscribe(this, &BaseMapQuest::OnTransitionShowStarted);
}

void BaseMapQuest::Destruct() {
    // Drops the subscription to the price first: the quest data is shared, so its Consumer can
    // outlive this marker and would go on calling it.
    SetData(nullptr);
    BaseUIComponent::Destruct();
}

const std::string& BaseMapQuest::Title() const {
    return _wiring.Title->GetText();
}

// Moves the Activated subscription from the old data to the new, so the marker listens to one
// price at a time. Null is allowed and just detaches. The visuals are not refreshed here;
// Initialize does that.
void BaseMapQuest::SetData(std::shared_ptr<QuestData> data) {
    if (_data)
        _data->Consumer->Activated.Unsubscribe(this);
    _data = std::move(data);
    if (_data)
        _data->Consumer->Activated.Subscribe(this, &BaseMapQuest::Consumer_Activated);
}

// The data must not be null, since its price is read at once to fill in the icon, the cost and the
// look.
void BaseMapQuest::Initialize(IMap& map, std::shared_ptr<QuestData> data, int index) {
    _questIndex = index;
    _map = map;
    SetData(std::move(data));

    Consumer& price = *_data->Consumer;
    _wiring.Icon->SetSprite(price.GetIcon());
    _wiring.Cost->SetText(std::to_string(price.Amount()));
    SetEnabledQuest(price.IsActive());
}

Ref<BaseQuestPopup> BaseMapQuest::GetPopup() {
    const Ref<BaseQuestPopup> popup = FindPopup();
    // The popup is cleared before it gets this quest, so that nothing from an earlier quest stays
    // in it.
    popup->ResetContent();
    popup->SetQuest(*this);
    return popup;
}

void BaseMapQuest::SetEnabledQuest(bool active) {
    const Look& look = active ? _wiring.Active : _wiring.Deactive;
    _wiring.Cost->SetStyle(look.Cost);
    // A price that is not active gets the passive tint and full grey; going back to active resets
    // both, as the same image serves both looks.
    _wiring.Icon->SetTint(active ? Color() : _wiring.IconPassiveColor);
    _wiring.Icon->SetGrey(active ? 0 : 1);
    _wiring.BorderBG->SetSprite(look.Border);
    _wiring.TextBG->SetSprite(look.TextBackground);
}

void BaseMapQuest::ChangeVisibility(bool visible, bool immediately, Action started, Action completed) {
    Transition().ChangeVisibility(visible, immediately, std::move(started), std::move(completed));
}

void BaseMapQuest::OnTransitionShowStarted() {
    // The data may still be null when the transition starts, and then the shine stays hidden.
    _wiring.ShineGroup->ChangeVisibility(_data && _data->Consumer->IsActive());
}

void BaseMapQuest::Consumer_Activated(bool active) {
    SetEnabledQuest(active);
    _wiring.ShineGroup->ChangeVisibility(active);
}

void BaseMapQuest::Begin(bool immediately) {
    // The immediate path only runs the command: there is no fade, scroll or dialogue, and
    // Completed is not raised.
    if (immediately) {
        if (_wiring.Command)
            _wiring.Command->Execute(*this, true);
        return;
    }
    _map->SetEnabledScroll(false);
    // The jump to the marker is made at once, before the fade below starts to lift, so the player
    // does not see the map move.
    _map->SetHorizontalPosition(_map->GetTargetHorizontalNormalizedPos(GetNode().AnchoredPosition()), true);
    _wiring.ShineGroup->Hide(true);
    Transition().ChangeVisibility(false, true);
    Transitions::Fade().ChangeVisibility(false, false, {}, WhileAlive(this, &BaseMapQuest::OnBegan));
}

bool BaseMapQuest::IsDialogueEnabled(int index) const {
    const auto& switches = _data->Dialogues;
    // Without switches each dialogue is allowed; with them, an index past their end counts as off.
    // With the switches {true}, index 0 is allowed and index 1 is not, even if the quest has a
    // second dialogue.
    const bool isAllowed = !switches || (index < std::ssize(*switches) && (*switches)[index]);
    return isAllowed && index < std::ssize(Dialogues()) && Dialogues()[index];
}

void BaseMapQuest::OnBegan() {
    if (!OnFirstDialogueShow())
        ExecuteCommand();
}

bool BaseMapQuest::OnFirstDialogueShow() {
    return ShowDialogue(0, &BaseMapQuest::OnFirstDialogueCompleted);
}

void BaseMapQuest::ExecuteCommand() {
    // The command must not have run before: it would not call back, and the scene would stop here
    // with scrolling still off.
    if (_wiring.Command)
        _wiring.Command->Execute(*this, false, WhileAlive(this, &BaseMapQuest::OnCommandCompleted));
    else
        OnCommandCompleted();
}

void BaseMapQuest::OnCommandCompleted() {
    if (!ShowDialogue(1, &BaseMapQuest::OnCompleted))
        OnCompleted();
}

void BaseMapQuest::OnCompleted() {
    // Runs once the fade has covered the screen. Scrolling is restored before Completed is raised,
    // so its handlers find the map usable again.
    const auto covered = [this] {
        _map->SetEnabledScroll(true);
        Completed.Raise(*this);
    };
    Transitions::Fade().ChangeVisibility(true, false, {}, WhileAlive(this, covered));
}

// Index 0 is the dialogue before the command and 1 the one after it. The member pointer names the
// next link of the chain, which is called after the closing has been reported to analytics.
bool BaseMapQuest::ShowDialogue(int index, void (BaseMapQuest::*completed)()) {
    if (!IsDialogueEnabled(index))
        return false;
    DialogueService::Play(*this, Dialogues()[index], [this, index, completed](bool skip) {
        AnalyticsTracker::Current().OnQuestDialogueClosed(_map->ID(), _questIndex, index, skip);
        (this->*completed)();
    });
    AnalyticsTracker::Current().OnQuestDialogueShowed(_map->ID(), _questIndex, index);
    return true;
}

} // namespace Korvel::Merge
