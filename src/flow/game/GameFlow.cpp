/*
 * Switches what is on screen as the main menu, the board's transition and the shop report changes.
 * The map is hidden once the board has fully shown, and comes back as soon as the board starts to
 * hide, so it is there behind the moving board.
 */
#include "board/BoardRecordService.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "flow/game/GameManager.h"
#include "framework/transitions/Transitions.h"
#include "meta/maps/page/MapsMenu.h"
#include "ui/screens/Menus.h"
#include "widgets/popups/CommonPopups.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

void GameManager::Begin() {
    _gameMode->Begin();
}

Node& GameManager::GetMenu(int order) const {
    // Orders count from 1, so page 1 is at index 0; at() throws for an order outside the menu.
    return _wiring.MainMenu->SwipyMenu().Menus().at(order - 1).Page;
}

void GameManager::ChangeMapMenuVisibility(bool visible) {
    if (_wiring.MapsMenu)
        _wiring.MapsMenu->ChangeVisibility(visible);
}

void GameManager::SwipyMenu_MenuChanged(int order) {
    constexpr int LeaderboardPage = 4;
    // Empty until the first page is announced, when there is no earlier page to hide.
    if (_currentMenuOrder)
        GetMenu(*_currentMenuOrder).Get<BaseMenu>()->ChangeVisibility(false);
    GetMenu(order).Get<BaseMenu>()->ChangeVisibility(true);
    _currentMenuOrder = order;
    Transitions::TopBar().ChangeVisibility(order != LeaderboardPage, true);
    AnalyticsTracker::Current().OnScreenChanged(_wiring.MainMenu->SwipyMenu().Menus()[order - 1].Name);
}

void GameManager::GameMode_ShowCompleted() {
    if (!IsAnyMapLeft())
        PopupService::GetPopup<GameCompletedPopup>()->Show();
    ChangeMapVisibility(false);
    _wiring.TaskManager->Initialize(*_gameMode);
    AnalyticsTracker::Current().OnScreenChanged("Board");
}

void GameManager::GameMode_HideStarted() {
    ChangeMapVisibility(true);
    _wiring.GameMenu->ChangeVisibility(true);
    BoardRecordService::Current().Save(false);
}

void GameManager::GameMode_HideCompleted() {
    // Waits for the end of the transition, so the tasks last while the board is still leaving.
    _wiring.TaskManager->Clear();
    AnalyticsTracker::Current().OnScreenChanged("Home");
}

void GameManager::SetVisibleBehindShop(bool visible) {
    // The shop can open before Init has set the game mode. While the board is visible the map is
    // left alone, so closing the shop over the board does not bring the map back.
    if (_gameMode && !_gameMode->Transition().Visible())
        ChangeMapVisibility(visible);
    for (const Ref<Node>& menu : _wiring.BehindShop)
        menu->SetAlpha(visible ? 1 : 0);
    _wiring.GameMenu->ChangeVisibility(visible);
}

} // namespace Korvel::Merge
