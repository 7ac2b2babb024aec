/*
 * Wraps the steps of the base class in fades, menu changes and scrolling, and calls the base
 * version once the view is ready. A first visit goes through the pan and the dialogue, a later one
 * does not, and both end in OnShowCompleted. QuestExecute covers the screen before the quest runs,
 * and OnQuestCompleted uncovers it again.
 */
#include "meta/maps/BaseMap.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/maps/MapData.h"
#include "data/player/MapPlayerData.h"
#include "framework/audio/AudioService.h"
#include "framework/serialization/EnumName.h"
#include "framework/transitions/Transitions.h"
#include "meta/maps/room/MapElement.h"
#include "widgets/App.h"
#include "widgets/dialogue/DialogueService.h"
#include "widgets/lists/AutoActiveScrollComponent.h"

namespace Korvel::Merge {

void BaseMap::OnDestroy() {
    // The routine may not have come to its own unlock yet, and input would then stay locked after
    // the map is gone.
    if (_isShowingQuests)
        App::EnabledEventSystem(LockKey());
    MapComponent::OnDestroy();
}

void BaseMap::Begin() {
    MapComponent::Begin();
    if (_playerMapData->Introduction())
        OnShowCompleted(QuestScrollSeconds);
    else
        Introduce();

    for (const Ref<MapElement>& element : _wiring.Elements)
        _scroll->Add(element->GetNode());
    _scroll->Initialize();
}

// The screen is covered at once and then cleared gradually. After that the view takes 2.5 seconds
// to reach the left end, and only then is the dialogue considered.
void BaseMap::Introduce() {
    Transitions::ChangeMenus(false, true);
    Transitions::Fade().ChangeVisibility(true, true);
    Fade(false,
         [this] { SetHorizontalPosition(0, false, SCROLL_DURATION, 0, [this] { ShowIntroductionDialogue(); }); });
}

void BaseMap::ShowIntroductionDialogue() {
    if (!IsIntroductionDialogueDue()) {
        EndIntroduction();
        return;
    }
    DialogueService::Play(*this, _wiring.Dialogue, [this](bool skip) {
        EndIntroduction();
        AnalyticsTracker::Current().OnMapDialogueClosed(*_data, skip);
    });
    AnalyticsTracker::Current().OnMapDialogueShowed(*_data);
}

// The flag is set only here, after the pan and any dialogue, so a first visit that is broken off
// earlier is introduced again by the next Begin.
void BaseMap::EndIntroduction() {
    OnShowCompleted(QuestScrollSeconds);
    _playerMapData->SetIntroduction(true);
}

void BaseMap::OnShowCompleted(float duration) {
    if (const QuestList quests = GetQuests(); quests.empty())
        MapComponent::OnShowCompleted(duration);
    else
        ScrollTo(*quests.front(), duration, [this, duration] { ShowOpenQuests(duration); });
    Transitions::ChangeMenus(true);
}

void BaseMap::ShowOpenQuests(float duration) {
    AudioService::Current().PlayOneShot("MapQuestShow");
    const QuestList quests = GetQuests();
    // The count is shared because the callbacks can outlast this call. It starts at the full
    // number, as a quest that is already visible calls back inside the loop: with three quests it
    // goes 3, 2, 1, 0, and only the last callback finishes the show.
    const auto left = std::make_shared<std::size_t>(quests.size());
    for (const Ref<BaseMapQuest>& quest : quests) {
        // The base version is named on purpose. The override scrolls to each quest, and a scroll
        // that replaces another drops its callback, so the count would never reach zero.
        MapComponent::QuestShow(quest, false, [this, left, duration] {
            if (--*left == 0)
                MapComponent::OnShowCompleted(duration);
        });
    }
}

void BaseMap::QuestsShow() {
    StartRoutine(ShowQuestsInTurn());
}

Routine BaseMap::ShowQuestsInTurn() {
    const QuestList quests = GetQuests();
    _isShowingQuests = true;
    App::DisabledEventSystem(LockKey());
    for (const Ref<BaseMapQuest>& quest : quests) {
        // The view ends on the last quest, even if that is not new.
        if (quest->Transition().Visible() && quest != quests.back())
            continue;
        const auto isShown = std::make_shared<bool>();
        QuestShow(quest, false, [isShown] { *isShown = true; });
        // Without this wait the next quest's scroll would replace the one under way, whose
        // callback would then never set its flag.
        co_await Wait::Until([&isShown] { return *isShown; });
    }
    _isShowingQuests = false;
    App::EnabledEventSystem(LockKey());
}

void BaseMap::QuestShow(BaseMapQuest& quest, bool immediately, Action completed) {
    ScrollTo(quest, QuestScrollSeconds, [this, quest = Ref(&quest), immediately, completed] {
        // Visibility is checked after the scroll, so a quest that is already on view is scrolled
        // to without a sound.
        if (!quest->Transition().Visible())
            AudioService::Current().PlayOneShot(EnumName(quest->AudioType()));
        MapComponent::QuestShow(quest, immediately, completed);
    });
}

void BaseMap::QuestExecute(BaseMapQuest& quest) {
    // The base version pays and rewards, so nothing is spent until the screen is covered.
    Fade(true, [this, quest = Ref(&quest)] {
        SetOpenQuestsActive(false);
        Transitions::ChangeMenus(false, true);
        Transitions::GameMenu().ChangeVisibility(false, true);
        Transitions::GameMode().ChangeVisibility(false, true);
        MapComponent::QuestExecute(quest);
    });
}

void BaseMap::OnQuestCompleted(BaseMapQuest& quest) {
    // This has to come before the base version, which takes the finished quest off the open list.
    // Its node would otherwise stay inactive.
    SetOpenQuestsActive(true);
    Transitions::ChangeMenus(true);
    Fade(false, [this, quest = Ref(&quest)] { MapComponent::OnQuestCompleted(quest); });
}

void BaseMap::Presentation(float duration, Action callback) {
    _scroll->Reset();
    MapComponent::Presentation(duration, std::move(callback));
}

void BaseMap::ScrollTo(const BaseMapQuest& quest, float duration, Action completed) {
    const float position = GetTargetHorizontalNormalizedPos(quest.GetNode().AnchoredPosition());
    SetHorizontalPosition(position, false, duration, 0, std::move(completed));
}

void BaseMap::SetOpenQuestsActive(bool active) {
    for (const Ref<BaseMapQuest>& quest : GetQuests())
        quest->GetNode().SetActive(active);
}

void BaseMap::Fade(bool covers, Action completed) {
    Transitions::Fade().ChangeVisibility(covers, false, {}, WhileAlive(this, std::move(completed)));
}

} // namespace Korvel::Merge
