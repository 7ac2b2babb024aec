#pragma once

#include "data/counters/IntValueSubscriber.h"
#include "ui/screens/BaseMenu.h"
#include "ui/screens/leaderboard/LeaderboardManager.h"
#include "widgets/lists/TabView.h"

namespace Korvel::Merge {

class EditProfilePopup;
class LeaderboardTab;
class UIButton;

/// The page that ranks players by experience, in the world and in the player's country.
class LeaderboardMenu : public BaseMenu, public ISubscriber<XPSubscriberMessage> {
public:
    struct Wiring {
        Ref<Node> Group;
        Ref<LeaderboardManager> Manager;
        Ref<UI::TabView> TabView;
        Ref<LeaderboardTab> World;
        Ref<LeaderboardTab> Other;
        Ref<Node> Warning;
        Ref<UIButton> RetryButton;
    };

    explicit LeaderboardMenu(Wiring wiring) : BaseMenu(wiring.Group), _wiring(wiring) {}

    void ChangeVisibility(bool visibility) override;
    /// Loads the boards the first time, and again if the player's experience has changed since.
    void Load();
    /// Loads both boards now.
    void Resume();

private:
    void OnStart() override;
    void OnReceiveMessage(const XPSubscriberMessage&) override;
    void AskForProfile();
    /// Calls `next` once the board is showing.
    void Request(const std::string& name, Ref<LeaderboardTab> tab, Action next);
    void ShowWarning();

    Wiring _wiring;
    /// Tells the answers to the latest load from those to an earlier one.
    int _loadCount = 0;
    bool _isXPChanged = false;
    /// Whether a save has begun since the experience last changed.
    bool _isSaved = false;
};

} // namespace Korvel::Merge
