/*
 * Fetches the top of a board and finds the player in it, with a second request for the player's
 * own record when the top does not hold it. The callback gets nullopt if the first request fails,
 * and otherwise standings whose User may still be empty. CreateItems is a separate step that turns
 * the records into rows.
 */
#include "ui/screens/leaderboard/LeaderboardManager.h"

#include <algorithm>

#include "data/network/NetworkManager.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Text.h"
#include "ui/screens/leaderboard/LeaderboardItem.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

using Answer = TypedNetworkResponse<std::vector<LeaderboardItemData>>;

constexpr int TopRows = 100;

void AddOwnRow(const std::string& name, Standings standings, LeaderboardManager::Callback callback) {
    NetworkManager::Current()->GetLeaderboardAroundUser(name, 1, [standings, callback](const Answer& answer) mutable {
        // If this answer is empty, User stays unset and the callback still gets the top rows, so
        // callers must check User.
        if (!answer.Result.empty())
            standings.User = answer.Result.front();
        callback(standings);
    });
}

} // namespace

void LeaderboardManager::OnStart() {
    BaseComponent::OnStart();
    _otherText->SetText(Localization::GetCountry(PlayerData::Info().CountryCode.value_or("")));
}

void LeaderboardManager::GetLeaderboard(const std::string& name, Callback callback) {
    // Without a callback the answer would go nowhere, so nothing is requested.
    if (!callback)
        return;
    NetworkManager::Current()->GetLeaderboard(name, 0, TopRows, [name, callback](const Answer& answer) {
        if (answer.HasErrors())
            return callback(std::nullopt);
        // A player in 40th place is found here and costs one request; one in 250th place is not,
        // and costs two.
        const auto user = std::ranges::find(answer.Result, PlayerData::Info().ID, &LeaderboardItemData::ID);
        if (user == answer.Result.end())
            AddOwnRow(name, {.Users = answer.Result}, callback);
        else
            callback(Standings{*user, answer.Result});
    });
}

std::vector<Ref<LeaderboardItem>> LeaderboardManager::CreateItems(const std::vector<LeaderboardItemData>& records,
                                                                  Node& parent) const {
    std::vector<Ref<LeaderboardItem>> rows;
    // Rows keep the order of the records, and each is initialised before it is returned, so the
    // caller may ask IsMe at once.
    for (const LeaderboardItemData& record : records)
        rows.emplace_back(_prefab(parent))->Initialize(record);
    return rows;
}

} // namespace Korvel::Merge
