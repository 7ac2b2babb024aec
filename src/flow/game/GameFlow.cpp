#include "board/BoardRecordService.h"
#include "board/customers/CustomerTaskManager.h"
#include "board/mode/GameMode.h"
#include "data/analytics/AnalyticsTracker.h"
#include "flow/game/GameManager.h"
#include "widgets/popups/CommonPopups.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

void GameManager::Begin() {
    _gameMode->Begin();
}

void GameManager::GameMode_ShowCompleted() {
    if (!IsAnyMapLeft())
        PopupService::GetPopup<GameCompletedPopup>()->Show();
    ChangeMapVisibility(false);
    _wiring.TaskManager->Initialize(*this);
    AnalyticsTracker::Current().OnScreenChanged("Board");
}

void GameManager::GameMode_HideStarted() {
    ChangeMapVisibility(true);
    BoardRecordService::Current().Save(false);
}

void GameManager::GameMode_HideCompleted() {
    _wiring.TaskManager->Clear();
    AnalyticsTracker::Current().OnScreenChanged("Home");
}

void GameManager::SetVisibleBehindShop(bool visible) {
    if (_gameMode && !_gameMode->Transition().Visible())
        ChangeMapVisibility(visible);
    for (const Ref<Node>& menu : _wiring.BehindShop)
        menu->SetAlpha(visible ? 1 : 0);
}

} // namespace Korvel::Merge
