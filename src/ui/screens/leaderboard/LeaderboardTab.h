#pragma once

#include "ui/screens/FrozenList.h"
#include "widgets/lists/TabView.h"

namespace Korvel::Merge {

class LeaderboardItem;
class LeaderboardManager;
struct Standings;

/// One board's list, with a copy of the player's row pinned over it while the row itself cannot be seen.
class LeaderboardTab : public UI::BaseTabViewContent {
public:
    struct Wiring {
        FrozenList List;
        Ref<LeaderboardItem> User;
        Ref<Node> Spinner;
    };

    explicit LeaderboardTab(Wiring wiring) : _wiring(wiring) {}

    void SetFollowsScrolling(bool follows) { _wiring.List.ScrollView->SetEnabled(follows); }
    void SetLoading(bool isLoading) { _wiring.Spinner->SetActive(isLoading); }
    /// The standings must have the player's row.
    void Fill(const Standings& standings, const LeaderboardManager& manager);
    void Clear();

private:
    void OnCreated() override;
    void UpdatePinnedRow();

    Wiring _wiring;
    Ref<LeaderboardItem> _userInList;
};

} // namespace Korvel::Merge
