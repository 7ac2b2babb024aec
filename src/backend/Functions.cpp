/*
 * Maps the name in a request to the function that carries it out on an account, taking and
 * returning Json. Some entries lead to the functions of other parts of the backend, others answer
 * from the title data without looking at the account. EmbeddedBackend looks names up here both to
 * run a function and to tell whether a fault can be ordered for it.
 */
#include "backend/Functions.h"

#include <map>

#include <nlohmann/json.hpp>

#include "backend/Inbox.h"
#include "backend/Leaderboard.h"
#include "backend/Profile.h"
#include "backend/TimedEvents.h"
#include "backend/TitleData.h"
#include "backend/UserData.h"

namespace Korvel::Backend {

Function FindFunction(std::string_view name) {
    // Built once, at the first lookup, which C++ keeps to a single thread even if two arrive
    // together. The keys view string literals, so they last as long as the map. ResetInitial
    // changes nothing and returns null, which ExecuteFunction treats as success without a text.
    static const std::map<std::string_view, Function> functions{
        {"GetPlayerProfile", Profile::GetPlayerProfile},
        {"SaveAttribution", Profile::SaveAttribution},

        {"GetDatas2", [](Account&, const Json&) { return TitleData::All(); }},
        {"GetTasks", [](Account&, const Json&) { return Json(TitleData::Text("Tasks")); }},
        {"GetMaps", [](Account&, const Json&) { return Json(TitleData::Text("Maps")); }},
        {"GetBoard", [](Account&, const Json&) { return Json(TitleData::Text("Board")); }},
        {"GetCooldowns", [](Account&, const Json&) { return Json(TitleData::Text("Cooldowns")); }},
        {"GetDefaults", [](Account&, const Json&) { return Json(TitleData::Text("Defaults")); }},
        {"GetLevelRewards", [](Account&, const Json&) { return Json(TitleData::Text("LevelRewards")); }},
        {"GetMergeRewards", [](Account&, const Json&) { return Json(TitleData::Text("MergeRewards")); }},
        {"GetLevelRamp", [](Account&, const Json&) { return Json(TitleData::Text("LevelRamp")); }},

        {"SaveUserData", UserData::SaveUserData},
        {"GetAccountDetails", UserData::GetAccountDetails},
        {"GetEventsAndMessages", UserData::GetEventsAndMessages},
        {"ResetInitial", [](Account&, const Json&) { return Json(); }},
        {"Reset", UserData::Reset},
        {"ClaimEvents", TimedEvents::ClaimEvents},

        {"GetMessages", Inbox::GetMessages},
        {"ReadMessage", Inbox::ReadMessage},
        {"ClaimMessage", Inbox::ClaimMessage},
        {"ReadAndClaimAllMessages", Inbox::ReadAndClaimAllMessages},

        {"GetLeaderboard", Leaderboard::GetLeaderboard},
        {"GetLeaderboardAroundUser", Leaderboard::GetLeaderboardAroundUser},
    };
    const auto found = functions.find(name);
    // An unknown name gives an empty Function, which callers must test before calling it. Names
    // match exactly, including case.
    return found == functions.end() ? nullptr : found->second;
}

} // namespace Korvel::Backend
