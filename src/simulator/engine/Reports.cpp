#include "simulator/engine/Reports.h"

#include "framework/time/TimerController.h"

#include <cmath>
#include <fmt/ranges.h>

namespace Korvel::Merge::Test {

namespace Reports {

namespace {

template <class Value>
std::string Line(std::string_view label, const Value& value) {
    return fmt::format("<indent=10%><color=#FD0>{}:</color> {}</indent><br>", label, value);
}

std::string TotalLine(std::string_view label, const std::string& value) {
    return fmt::format("<color=#0FF>Total {} :</color> {}<br>", label, value);
}

std::string Duration(float seconds) {
    return TimerController::GetRemainingTime(seconds);
}

std::string Decimal(float value) {
    return fmt::format("{:.7g}", value);
}

float TapTime(int taps) {
    return static_cast<float>(taps) * AVERAGE_ITEM_TIME;
}

enum class Leading { KeepSeparators, DropSeparators };

std::string JoinOverProducers(const UserResultData& user, MatchIDs UserProducerData::*list, Leading leading) {
    std::string text;
    for (const UserProducerData& producer : user.Items()) {
        text += GetItems(producer.*list);
        if (&producer != &user.Items().back() && (leading == Leading::KeepSeparators || !text.empty()))
            text += ", ";
    }
    return text;
}

template <class Figure>
Figure Sum(const Users& users, Figure (UserResultData::*figure)() const) {
    Figure sum = 0;
    for (const auto& user : users)
        sum += ((*user).*figure)();
    return sum;
}

} // namespace

std::string GetItems(const MatchIDs& items) {
    return fmt::format("{}", fmt::join(items, ", "));
}

std::string ToString(const UserResultData& user) {
    std::string text;
    for (const UserProducerData& producer : user.Items()) {
        text += fmt::format("<color=green>{} :</color><br>", producer.ID);
        text += Line("Produce ", producer.ProducedItem);
        text += Line("Energy ", producer.ConsumedEnergy);
        text += Line("Items ", GetItems(producer.Storage));
        if (user.IsDuplicates())
            text += Line("Duplicates ", GetItems(producer.Duplicates));
        if (user.IsRewards())
            text += Line("Rewards ", GetItems(producer.Rewards));
        text += Line("Cooldowns ", Duration(producer.GetCooldowns()));
        text += Line("Elapsed Time ", Duration(producer.GetCooldowns() + TapTime(producer.ProducedItem)));
    }

    text += "<br>" + TotalLine("Items", JoinOverProducers(user, &UserProducerData::Storage, Leading::KeepSeparators));
    if (user.IsDuplicates())
        text +=
            TotalLine("Duplicates", JoinOverProducers(user, &UserProducerData::Duplicates, Leading::DropSeparators));
    if (user.IsRewards())
        text += TotalLine("Rewards", JoinOverProducers(user, &UserProducerData::Rewards, Leading::DropSeparators));
    text += TotalLine("Cooldowns", Duration(user.MaxCooldowns()));
    return text + TotalLine("Elapsed Time", Duration(user.MaxCooldowns() + TapTime(user.TotalProducedItem())));
}

std::string Averages(const Users& users, AverageLines lines) {
    const int count = std::max(static_cast<int>(users.size()), 1);
    const auto mean = [&](auto figure) { return static_cast<float>(Sum(users, figure)) / static_cast<float>(count); };
    const int taps = Sum(users, &UserResultData::TotalProducedItem) / count;
    const float cooldowns = mean(&UserResultData::MaxCooldowns);
    const float elapsed = cooldowns + TapTime(taps);

    std::string text = "<color=green>Average :</color><br>";
    text += Line("Energy ", Sum(users, &UserResultData::TotalConsumedEnergy) / count);
    text += Line("Produce ", taps);
    text += Line("Cooldowns ", Duration(cooldowns));
    text += Line("Items ", Decimal(mean(&UserResultData::MaxItems)));
    if (lines.Duplicates)
        text += Line("Duplicates ", Decimal(mean(&UserResultData::MaxDuplicates)));
    if (lines.Rewards)
        text += Line("Rewards ", Decimal(mean(&UserResultData::MaxRewards)));
    text += Line("Elapsed Time ", Duration(elapsed));
    text += Line("Elapsed Time (m) ", std::lrint(elapsed / 60));
    if (lines.UserTime)
        text += Line("User Time (s)", Decimal(TapTime(taps)));
    return text;
}

std::map<std::string, float> GetProductPercent(const Users& users, const std::string& producerID) {
    std::map<std::string, float> shares;
    for (const auto& user : users) {
        for (const std::string& key : user->Get(producerID)->Storage)
            ++shares[key];
    }
    for (auto& [key, share] : shares)
        share = share / static_cast<float>(users.size()) * 100;
    return shares;
}

std::string Percents(const Users& users, const std::string& producerID) {
    std::string text = "<color=green>Percents :</color><br>";
    for (const auto& [key, share] : GetProductPercent(users, producerID))
        text += fmt::format("<indent=10%><color=#FD0>{} :</color> {:.2f}%<br>", key, share);
    return text;
}

} // namespace Reports

} // namespace Korvel::Merge::Test
