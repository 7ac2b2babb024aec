/*
 * Turns a number typed into a tab into the settings for a whole entry of a task table. LevelTest
 * uses the level as the key, and ExtraTest builds its key from a map and a quest. Both pass it to
 * SettingsFor, which uses the same key for the tasks and for the producers. An unreadable number
 * or an unknown key gives no settings, and then no run starts.
 */
#include "simulator/tabs/TaskTableTests.h"

#include "data/config/DataService.h"
#include "data/customers/CustomerData.h"
#include "data/items/MatchIDFactory.h"
#include "engine/ui/InputField.h"

#include <charconv>
#include <fmt/format.h>

namespace Korvel::Merge::Test {

std::vector<MatchIDs> TaskTableTest::GetOrderMatchIDs(const CustomerTaskData& tasks) {
    std::vector<MatchIDs> orders;
    for (const auto& step : tasks.Tasks) {
        for (const auto& customer : step) {
            // This leaves the step, not the table: a step with an ordinary customer, a special one
            // and another ordinary one adds one order, and the next step is still read.
            if (!customer || customer->Type() != CustomerType::Default)
                break;
            MatchIDs& order = orders.emplace_back();
            for (const CustomerOrderData& item : customer->Orders)
                order.push_back(MatchIDFactory::ToID(item));
        }
    }
    return orders;
}

std::optional<TaskLogger::Settings> TaskTableTest::SettingsFor(const SerializeDataService::TaskTable* tasks,
                                                               const LevelProducers::Table& producers, int key) const {
    const auto entry = tasks ? tasks->Get(key) : nullptr;
    if (!entry)
        return std::nullopt;
    return TaskLogger::Settings{.ProducerMatchIDs = producers.Get(std::to_string(key)),
                                .OrderMatchIDs = GetOrderMatchIDs(*entry),
                                .ProgressText = _gauge.ProgressText,
                                .Progress = _gauge.Progress};
}

std::optional<TaskLogger::Settings> LevelTest::ReadInputs() {
    const std::optional<int> level = IntParse(_level);
    return level ? SettingsFor(DataService::Current().GetTasks().get(), LevelProducers::Items(), *level) : std::nullopt;
}

void LevelTest::ResetInputs() {
    _level->SetText("1");
}

std::optional<TaskLogger::Settings> ExtraTest::ReadInputs() {
    const std::optional<int> map = IntParse(_map);
    if (!map)
        return std::nullopt;
    // The key is the two numbers written one after the other.
    const std::string digits = fmt::format("{}{}", *map, std::max(IntParse(_quest).value_or(0), 0));
    int key = 0;
    // Joining the numbers can make one that is too large for an int, and that ends without
    // settings.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), key).ec != std::errc())
        return std::nullopt;
    return SettingsFor(DataService::Current().GetExtraTasks().get(), LevelProducers::ExtraItems(), key);
}

void ExtraTest::ResetInputs() {
    _map->SetText("1");
    _quest->SetText({});
}

} // namespace Korvel::Merge::Test
