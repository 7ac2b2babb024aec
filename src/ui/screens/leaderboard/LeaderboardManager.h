#pragma once

#include <optional>
#include <vector>

#include "data/network/LeaderboardItemData.h"
#include "engine/scene/Templates.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class LeaderboardItem;

/// The top of a leaderboard, and the player's own place on it if the backend told it.
struct Standings {
    std::optional<LeaderboardItemData> User;
    std::vector<LeaderboardItemData> Users;
};

/// Fetches leaderboards and makes their rows.
class LeaderboardManager : public BaseComponent {
public:
    /// Told nothing if the board could not be fetched.
    using Callback = std::function<void(const std::optional<Standings>&)>;

    LeaderboardManager(Ref<Text> countryLabel, Template<LeaderboardItem> prefab)
        : _otherText(countryLabel), _prefab(std::move(prefab)) {}

    static void GetLeaderboard(const std::string& name, Callback callback);
    std::vector<Ref<LeaderboardItem>> CreateItems(const std::vector<LeaderboardItemData>& records, Node& parent) const;

private:
    void OnStart() override;

    Ref<Text> _otherText;
    Template<LeaderboardItem> _prefab;
};

} // namespace Korvel::Merge
