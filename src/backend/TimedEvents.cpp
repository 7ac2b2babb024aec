/*
 * Works out from a repeating calendar which run of each event a player is offered, and stores
 * their progress under the ID of the run. A run's number, times and ID are not saved but computed
 * from the calendar entry and the clock, so a changed start or interval can renumber the runs and
 * detach saved progress from them. Offered lays the saved progress over defaults, and Merge stores
 * what the game sends without letting a paid tier be undone.
 */
#include "backend/TimedEvents.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/Documents.h"
#include "backend/TitleData.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonParser.h"

namespace Korvel::Backend::TimedEvents {

namespace {

constexpr char Tiers[] = "Rws";
// Won still awaits its payment and keeps an ended run on offer; Paid is final, since Merge
// restores it.
enum TierState { Empty = -1, Won = 0, Paid = 1 };

/// The calendar counts its hours from the start of Monday, 5 January 1970.
constexpr std::int64_t FirstMonday = 4 * 24 * Hour;

/// One of the times that an event takes place.
struct Run {
    std::string Id;
    std::int64_t Number;
    std::int64_t News;
    std::int64_t Start;
    std::int64_t End;
};

std::int64_t Hours(const Json& entry, const char* key) {
    return std::llround(entry.at(key).get<double>() * Hour);
}

/// The latest run to have started at that time.
Run RunAt(const std::string& name, const Json& entry, std::int64_t time) {
    const std::int64_t first = FirstMonday + Hours(entry, "StartHour");
    const std::int64_t interval = Hours(entry, "EveryHours");
    if (interval <= 0)
        throw RequestError("The calendar never repeats " + name);
    // With StartHour 9 and EveryHours 168, hour 200 of the calendar gives (200 - 9) / 168 = 1, and
    // run 1 started at hour 177. A time before the first start is clamped to run 0, whose start
    // still lies ahead.
    const std::int64_t number = std::max<std::int64_t>(time - first, 0) / interval;
    const std::int64_t start = first + number * interval;
    return {fmt::format("{}-{}", name, number), number, start - Hours(entry, "NewsHours"), start,
            start + Hours(entry, "Hours")};
}

/// An empty object if the player has saved nothing for the run.
Json Saved(const Account& account, const std::string& runId) {
    return JsonParser::Parse(account.Get(Shelf::Events, runId).value_or("{}"));
}

bool HasUnpaidTier(const Json& data) {
    const Json tiers = data.value(Tiers, Json::array());
    return std::find(tiers.begin(), tiers.end(), Won) != tiers.end();
}

std::optional<Run> OfferedRun(const Account& account, const std::string& name, const Json& entry) {
    const std::int64_t now = Now();
    const Run latest = RunAt(name, entry, now);
    // An ended run with a won but unpaid tier stays on offer and holds back the news of the next
    // one. Once the next run starts, that is the latest, and the old one is no longer offered.
    if (now < latest.End || HasUnpaidTier(Saved(account, latest.Id)))
        return latest;
    const Run next = RunAt(name, entry, now + Hours(entry, "EveryHours"));
    return now >= next.News ? std::optional(next) : std::nullopt;
}

Json PlayerData(const Account& account, const Run& run, const Json& entry, const Json& definition) {
    Json data{{"ID", run.Id}, {"I", run.Id}, {"Progress", 0}};
    data[Tiers] = std::vector<int>(definition.value("Progress", Json::array()).size(), Empty);
    // The runs take turns through the orders: run 7 with 3 orders takes index 7 % 3 = 1.
    if (const Json orders = entry.value("Orders", Json::array()); !orders.empty())
        data["Os"] = orders[static_cast<std::size_t>(run.Number) % orders.size()];
    // Comes last so that saved members win over the defaults. It replaces whole members, so a
    // saved tier array is not merged with the empty one.
    data.update(Saved(account, run.Id));
    return data;
}

} // namespace

Json Offered(const Account& account) {
    const Json calendar = Assets::ReadJson("backend/Calendar.json");
    const Json definitions = TitleData::Parse("Events");

    Json events = Json::object();
    for (const auto& [name, entry] : calendar.items()) {
        // The check also protects definitions[name] below, since reading a missing key of a const
        // object is undefined.
        const auto run = definitions.contains(name) ? OfferedRun(account, name, entry) : std::nullopt;
        if (!run)
            continue;
        events[name] = {
            {"Period",
             {{"News", ToDateText(run->News)}, {"Start", ToDateText(run->Start)}, {"End", ToDateText(run->End)}}},
            {"StartLevel", entry.at("StartLevel")},
            {"PlayerData", PlayerData(account, *run, entry, definitions[name])}};
    }
    return events;
}

void Merge(Account& account, const Json& events) {
    for (const auto& [name, sent] : events.items()) {
        Json data = sent;
        const std::string runId = data.value("I", data.value("ID", name));
        const Json before = Saved(account, runId).value(Tiers, Json::array());
        // Saved tiers [1, 0, -1] and sent ones [0, 0, 0] are stored as [1, 0, 0], so a game that
        // is behind cannot turn a paid tier back into an unpaid one.
        for (std::size_t tier = 0; tier < before.size(); ++tier) {
            if (before[tier] == Paid)
                data[Tiers][tier] = Paid;
        }
        account.Set(Shelf::Events, runId, ToText(data));
    }
}

Json ClaimEvents(Account& account, const Json& parameters) {
    Merge(account, ParseObject(parameters.at("Events").get<std::string>(), "Events"));
    return nullptr;
}

} // namespace Korvel::Backend::TimedEvents
