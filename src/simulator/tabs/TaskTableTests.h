#pragma once

#include "data/config/SerializeDataService.h"
#include "simulator/tabs/LevelProducers.h"
#include "simulator/tabs/TestTab.h"

namespace Korvel::Merge::Test {

/// Serves every customer of one entry of a task table.
class TaskTableTest : public TestTab {
public:
    struct Gauge {
        Ref<Text> ProgressText;
        Ref<Merge::Progress> Progress;
    };

    /// One order for each customer. A step is read only as far as its customers are ordinary ones.
    static std::vector<MatchIDs> GetOrderMatchIDs(const CustomerTaskData& tasks);

protected:
    TaskTableTest(Controls controls, Gauge gauge) : TestTab(std::move(controls)), _gauge(std::move(gauge)) {}

    /// Nothing if the table has no such entry.
    std::optional<TaskLogger::Settings> SettingsFor(const SerializeDataService::TaskTable* tasks,
                                                    const LevelProducers::Table& producers, int key) const;

private:
    Gauge _gauge;
};

/// The customers of one player level.
class LevelTest : public TaskTableTest {
public:
    LevelTest(Controls controls, Gauge gauge, Ref<InputField> level)
        : TaskTableTest(std::move(controls), std::move(gauge)), _level(level) {}

private:
    std::optional<TaskLogger::Settings> ReadInputs() override;
    void ResetInputs() override;

    Ref<InputField> _level;
};

/// The customers of one extra quest of a map.
class ExtraTest : public TaskTableTest {
public:
    ExtraTest(Controls controls, Gauge gauge, Ref<InputField> map, Ref<InputField> quest)
        : TaskTableTest(std::move(controls), std::move(gauge)), _map(map), _quest(quest) {}

private:
    std::optional<TaskLogger::Settings> ReadInputs() override;
    void ResetInputs() override;

    Ref<InputField> _map;
    Ref<InputField> _quest;
};

} // namespace Korvel::Merge::Test
