/*
 * Decides when the two boards are loaded, and runs the load. Showing the page leads to Load once
 * the profile is saved, and Load does nothing, saves first or goes straight to Resume. Resume
 * requests the world board, and the country's board after the first has filled its tab. A failed
 * answer ends in ShowWarning, and the retry button starts Resume again.
 */
#include "ui/screens/leaderboard/LeaderboardMenu.h"

#include "data/config/DataService.h"
#include "data/config/DataServiceRecorder.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "framework/core/Debugger.h"
#include "ui/player/profile/DisplayNameRules.h"
#include "ui/player/profile/EditProfilePopup.h"
#include "ui/screens/leaderboard/LeaderboardTab.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

const std::string WorldBoard = "XP";

} // namespace

void LeaderboardMenu::OnStart() {
    BaseMenu::OnStart();
    _wiring.Warning->SetActive(false);
    _wiring.TabView->SetSelectedIndex(0);
    _wiring.RetryButton->Click.Subscribe(this, &LeaderboardMenu::Resume);
    // A save begun elsewhere counts too: if it comes after the change in experience, Load need not
    // make its own.
    DataService::Current().Saved.Subscribe(this, [this] { _isSaved = true; });
    PlayerData::Statistics().XP.Subscribe(this);
}

void LeaderboardMenu::OnReceiveMessage(const XPSubscriberMessage&) {
    _isXPChanged = true;
    // An earlier save does not hold the new experience, so it no longer counts.
    _isSaved = false;
}

void LeaderboardMenu::ChangeVisibility(bool visibility) {
    _wiring.World->SetFollowsScrolling(visibility);
    _wiring.Other->SetFollowsScrolling(visibility);
    BaseMenu::ChangeVisibility(visibility);
    if (!visibility)
        return;
    if (!DisplayNameRules::IsProfileSaved())
        return AskForProfile();
    // This covers only what is thrown before Load returns. Answers that come later are handled in
    // Request, which has its own try around Fill.
    try {
        Load();
    } catch (const std::exception& error) {
        Debugger::LogError(error.what());
        ShowWarning();
    }
}

void LeaderboardMenu::AskForProfile() {
    const auto popup = PopupService::GetPopup<EditProfilePopup>();
    // Dropped first, so that asking again after a popup that was never saved does not leave two
    // subscriptions and load twice.
    popup->Saved.Unsubscribe(this);
    popup->Saved.Subscribe(this, [this](EditProfilePopup& sender) {
        sender.Saved.Unsubscribe(this);
        Load();
    });
    popup->Show();
}

void LeaderboardMenu::Load() {
    // Reading the flag also clears it, so the next visit without new experience requests nothing
    // and leaves the boards as they are.
    const bool isXPChanged = std::exchange(_isXPChanged, false);
    // Unsaved experience is saved before the boards are requested, and Resume then runs as the
    // save's callback.
    if (isXPChanged && !_isSaved)
        DataServiceRecorder::Save(WhileAlive(this, &LeaderboardMenu::Resume));
    else if (isXPChanged || _loadCount == 0)
        Resume();
}

void LeaderboardMenu::Resume() {
    // Raised before the requests, which capture it: answers to earlier loads stop matching from
    // here on.
    ++_loadCount;
    _wiring.Warning->SetActive(false);
    _wiring.World->SetLoading(true);
    _wiring.Other->SetLoading(true);
    // With the country code "FR" the second board is "XPFR". The code is read when the world board
    // has been filled, not when the load begins.
    Request(WorldBoard, _wiring.World,
            [this] { Request(WorldBoard + PlayerData::Info().CountryCode.value_or(""), _wiring.Other, {}); });
}

void LeaderboardMenu::Request(const std::string& name, Ref<LeaderboardTab> tab, Action next) {
    const auto answered = [this, tab, next, load = _loadCount](const std::optional<Standings>& standings) {
        // If a retry raises the count from 1 to 2 while a request is out, its answer still carries
        // 1 and is dropped: it neither fills a tab nor starts the next request.
        if (load != _loadCount)
            return;
        // Standings without the player's row count as a failure, because Fill needs that row for
        // the pinned copy.
        if (!standings || !standings->User)
            return ShowWarning();
        try {
            tab->Fill(*standings, *_wiring.Manager);
        } catch (const std::exception& error) {
            Debugger::LogError(error.what());
            return ShowWarning();
        }
        CallIfSet(next);
    };
    LeaderboardManager::GetLeaderboard(name, WhileAlive(this, answered));
}

void LeaderboardMenu::ShowWarning() {
    // Both tabs are emptied even if only the second request failed. Clear also hides their
    // spinners.
    _wiring.World->Clear();
    _wiring.Other->Clear();
    _wiring.Warning->SetActive(true);
}

} // namespace Korvel::Merge
