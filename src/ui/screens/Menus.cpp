/*
 * Registers the transitions of two layers, passes on the play button's click, and readies the
 * board's layer each time it begins to show.
 */
#include "ui/screens/Menus.h"

#include "data/catalogues/MapVisuals.h"
#include "data/config/DataService.h"
#include "data/maps/MapData.h"
#include "data/player/MapPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/rewards/RewardTargets.h"
#include "framework/transitions/Transitions.h"

namespace Korvel::Merge {

void MainMenu::OnCreated() {
    BaseMenu::OnCreated();
    Transitions::Register(Transitions::Screen::MainMenu, _transition);
}

void HomeMenu::OnCreated() {
    BaseMenu::OnCreated();
    _playButton->Click.Subscribe(this, [this] { PlayButtonClick.Raise(); });
    RewardTargets::SetItemTarget(_playButton->GetNode());
}

void GameMenu::OnCreated() {
    BaseMenu::OnCreated();
    Transitions::Register(Transitions::Screen::GameMenu, _transition);
    _transition->ShowStarted.Subscribe(this, &GameMenu::Transition_ShowStarted);
}

void GameMenu::Transition_ShowStarted() {
    // OnCreated left the group transparent, so it is made visible before the early return below.
    ChangeVisibility(true);
    const auto maps = DataService::Current().GetMaps();
    if (maps->empty())
        return;
    // With five maps an index of 5 becomes 4, the last map. An empty list has already returned,
    // because its upper bound of -1 would lie below 0, which std::clamp does not allow.
    const int index = std::clamp(PlayerData::Map().MapIndex(), 0, static_cast<int>(maps->size()) - 1);
    if (const auto visuals = MapsVisualDataManager::GetData(maps->at(index)->ID))
        _topImage->SetSprite(visuals->GetTopSprite());
}

} // namespace Korvel::Merge
