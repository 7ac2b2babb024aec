/*
 * Answers pages of the ranking straight from the accounts table. Both requests read the country
 * out of the board's name and the page length out of the parameters, and Page turns an offset into
 * numbered rows. The request around a player first counts the accounts ahead of them and derives
 * the offset from that. That count and Page's ORDER BY must express the same order, or a player's
 * own position would disagree with the page.
 */
#include "backend/Leaderboard.h"

#include <nlohmann/json.hpp>

#include "backend/Documents.h"
#include "backend/Profile.h"

namespace Korvel::Backend::Leaderboard {

namespace {

// The error text in CountOf repeats this number, so the two must change together.
constexpr int LongestPage = 100;

/// Empty for the world.
std::string CountryOf(const Json& parameters) {
    const std::string name = parameters.at("Name");
    if (!name.starts_with("XP"))
        throw RequestError("There is no leaderboard " + name);
    return name.substr(2);
}

int CountOf(const Json& parameters) {
    const int count = parameters.at("Max");
    if (count < 1 || count > LongestPage)
        throw RequestError("A page of a leaderboard has from 1 to 100 rows");
    return count;
}

Json Row(Store& store, const Json& ranked, std::int64_t position) {
    const Account player(store, ranked["id"]);
    return {{"ID", player.Id()},
            {"Position", position},
            {"Avatar", player.Get(Shelf::Profile, Profile::Avatar).value_or("")},
            {"DisplayName", player.Get(Shelf::Profile, Profile::DisplayName).value_or("")},
            {"Score", ranked["xp"]}};
}

// `start` counts from 0 but positions from 1: a start of 20 skips 20 accounts and numbers its
// first row 21.
Json Page(Store& store, const std::string& country, std::int64_t start, int count) {
    const auto ranking =
        country.empty()
            ? store.Run("SELECT id, xp FROM accounts ORDER BY xp DESC, seq LIMIT ? OFFSET ?", {count, start})
            : store.Run("SELECT id, xp FROM accounts WHERE country = ? ORDER BY xp DESC, seq LIMIT ? OFFSET ?",
                        {country, count, start});
    Json rows = Json::array();
    for (const Json& ranked : ranking)
        rows.push_back(Row(store, ranked, ++start));
    return rows;
}

} // namespace

Json GetLeaderboard(Account& account, const Json& parameters) {
    const int start = parameters.at("Start");
    if (start < 0)
        throw RequestError("A leaderboard starts at 0");
    return Page(account.GetStore(), CountryOf(parameters), start, CountOf(parameters));
}

Json GetLeaderboardAroundUser(Account& account, const Json& parameters) {
    Store& store = account.GetStore();
    const std::string country = CountryOf(parameters);
    const int count = CountOf(parameters);
    // An empty country matches every account through the '' in the IN list. Ties go to the lower
    // seq, as in Page.
    const Json own = store
                         .Run("SELECT id, xp, (SELECT count(*) FROM accounts other WHERE ?2 IN ('', other.country) "
                              "AND other.xp >= own.xp AND (other.xp > own.xp OR other.seq < own.seq)) AS ahead "
                              "FROM accounts own WHERE id = ?1",
                              {account.Id(), country})
                         .at(0);
    const std::int64_t ahead = own["ahead"];

    // On another country's board the player is shown alone, where they would stand.
    if (!country.empty() && country != account.Country())
        return Json::array({Row(store, own, ahead + 1)});
    // Puts the player near the middle: with 37 ahead and a count of 10 the page starts at 32, and
    // the player, at position 38, is its sixth row. With 3 ahead it would start at -2, hence the
    // floor of 0.
    return Page(store, country, std::max<std::int64_t>(ahead - count / 2, 0), count);
}

} // namespace Korvel::Backend::Leaderboard
