#pragma once

#include "meta/maps/MapComponent.h"

namespace Korvel {
class AutoActiveScrollComponent;
}

namespace Korvel::Merge {

/// Stages a map on the home screen: the fade, the menus, the first visit and the scroll to each quest.
class BaseMap : public MapComponent {
public:
    /// `scroll` switches off the pieces that lie outside the view.
    BaseMap(Wiring wiring, Ref<AutoActiveScrollComponent> scroll) : MapComponent(std::move(wiring)), _scroll(scroll) {}

    void Begin() override;
    void Presentation(float duration, Action callback = {}) override;
    void QuestExecute(BaseMapQuest& quest) override;
    /// Goes to the new quests one by one, with input locked.
    void QuestsShow() override;
    void QuestShow(BaseMapQuest& quest, bool immediately = false, Action completed = {}) override;

private:
    void OnDestroy() override;
    void OnShowCompleted(float duration) override;
    void OnQuestCompleted(BaseMapQuest& quest) override;

    void Introduce();
    void ShowIntroductionDialogue();
    void EndIntroduction();
    void ShowOpenQuests(float duration);
    Routine ShowQuestsInTurn();
    void ScrollTo(const BaseMapQuest& quest, float duration, Action completed);
    void SetOpenQuestsActive(bool active);
    /// Calls back when the fade has covered the screen, or has gone.
    void Fade(bool covers, Action completed);
    /// The root of a template is named after its class.
    const std::string& LockKey() const { return GetNode().Name(); }

    Ref<AutoActiveScrollComponent> _scroll;
    bool _isShowingQuests = false;
};

} // namespace Korvel::Merge
