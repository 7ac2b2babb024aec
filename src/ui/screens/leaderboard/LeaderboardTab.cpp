/*
 * Fills and empties one board's list, and shows or hides the pinned row as the list scrolls. Fill
 * starts from a cleared, thawed list and freezes it once the rows are in; after that the scroll
 * view's events drive UpdatePinnedRow.
 */
#include "ui/screens/leaderboard/LeaderboardTab.h"

#include "ui/screens/leaderboard/LeaderboardItem.h"
#include "ui/screens/leaderboard/LeaderboardManager.h"

namespace Korvel::Merge {

void LeaderboardTab::OnCreated() {
    _wiring.List.ScrollView->Initialized.Subscribe(this, &LeaderboardTab::UpdatePinnedRow);
    _wiring.List.ScrollView->ActiveChanged.Subscribe(this, &LeaderboardTab::UpdatePinnedRow);
    Clear();
}

void LeaderboardTab::Fill(const Standings& standings, const LeaderboardManager& manager) {
    Clear();
    // value() throws if User is empty, before any row is made.
    _wiring.User->Initialize(standings.User.value());
    for (const auto& row : manager.CreateItems(standings.Users, *_wiring.List.Content)) {
        if (!_userInList && row->IsMe())
            _userInList = row;
    }
    _wiring.List.Freeze();
}

void LeaderboardTab::Clear() {
    _wiring.List.Thaw();
    for (const Ref<Node>& row : _wiring.List.Content->Children())
        row->DestroyNow();
    _wiring.User->GetNode().SetActive(false);
    SetLoading(false);
}

void LeaderboardTab::UpdatePinnedRow() {
    // With no row of the player's in the list, the pinned one shows at every update.
    _wiring.User->GetNode().SetActive(!_userInList || !_userInList->AutoActive);
}

} // namespace Korvel::Merge
