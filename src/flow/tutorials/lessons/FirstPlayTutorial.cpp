/*
 * Points at the Play button once a quest has shown on the map, and ends when the button is
 * clicked. Both subscriptions are made at initialization, and the quest's appearance decides
 * whether the lesson begins or counts as done.
 */
#include "flow/tutorials/lessons/FirstPlayTutorial.h"

#include "data/analytics/AnalyticsTracker.h"
#include "data/player/TutorialsData.h"
#include "flow/game/GameManager.h"
#include "framework/cache/CacheSystem.h"
#include "meta/maps/MapManager.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

namespace {

/// Older saves know this lesson under a misspelt name.
constexpr std::string_view LegacyID = "FistPlay";

} // namespace

void FirstPlayTutorial::OnInitialize() {
    App::GetPlayButton()->Click.Subscribe(this, &Tutorial::End);
    Manager().MapManager()->Current()->QuestShowCompleted.Subscribe(this,
                                                                    &FirstPlayTutorial::MapManager_QuestShowCompleted);
}

void FirstPlayTutorial::MapManager_QuestShowCompleted() {
    // A save that holds the old name has been through this lesson, so it is marked as saved under
    // the present one and isn't shown again.
    if (CacheSystem::Read<TutorialsData>()->Contains(LegacyID))
        OnSaved();
    else
        Begin();
}

void FirstPlayTutorial::OnBegin() {
    Node& button = App::GetPlayButton()->GetNode();
    ShowButton(0, button, button.Bounds().Center() + Vector2{0, 2 * WorldUnit}, TutorialOrder::Overlay);
}

void FirstPlayTutorial::OnEnd() {
    AnalyticsTracker::Current().OnTutorialCompleted(AnalyticsTracker::Tutorial::Step1_PlayButton);
}

} // namespace Korvel::Merge
