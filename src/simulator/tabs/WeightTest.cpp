/*
 * Simulates a number of users who each tap the picked producer equally often on a virtual board of
 * their own. Each user is logged when their taps are done, and the whole group and its percentages
 * follow once the last user has finished. Simulate reads the inputs again by itself and counts on
 * ReadInputs having accepted them.
 */
#include "simulator/tabs/WeightTest.h"

#include "board/producers/Producer.h"
#include "data/catalogues/ItemVisuals.h"
#include "data/config/DataService.h"
#include "data/items/MatchIDFactory.h"
#include "data/producers/ProducerData.h"
#include "engine/ui/InputField.h"
#include "simulator/engine/ReportLog.h"
#include "simulator/engine/Reports.h"
#include "simulator/engine/VirtualBoard.h"
#include "ui/player/admin/MergeItemInput.h"

namespace Korvel::Merge::Test {

Routine WeightTest::Initialize() {
    _producer->Initialize(ItemVisualDataManager::GetProducersByData());
    co_await Wait::NextFrame();
}

std::optional<TaskLogger::Settings> WeightTest::ReadInputs() {
    if (!IntParse(_tapCount) || !_producer->IsValid())
        return std::nullopt;
    return TaskLogger::Settings{.ProducerMatchIDs = {MatchIDFactory::ToID(_producer->ID(), _producer->Order())}};
}

void WeightTest::ResetInputs() {
    _tapCount->SetText("100");
}

Routine WeightTest::Simulate(int userCount) {
    const Product producer(_producer->ID(), _producer->Order());
    // Zero or a negative count still gives one tap, so -5 becomes 1 while 100 stays 100. Text that
    // is not a number would make value() throw.
    const int tapCount = std::max(IntParse(_tapCount).value(), 1);
    const std::shared_ptr<ProducerData> producerData = DataService::Current().GetProducerData(producer);
    Producer chooser(producerData->Products);
    MatchIDs noOrders;

    Users users;
    for (int player = 0; player < userCount; ++player) {
        VirtualBoard board(*users.emplace_back(Logger().NewUser()));
        Logger().AddRecord(producer);
        for (int tap = 0; tap < tapCount; ++tap)
            board.AddStorageAndFind(producer.ID, *producerData, chooser, noOrders);
        co_await Logger().AppendLog(*users.back());
    }
    co_await Logger().AppendLog(users);
    co_await AppendPercent(users, producer.ID);
}

// Not a coroutine itself: the report is built during the call, so users and id are read before the
// caller awaits anything.
Routine WeightTest::AppendPercent(const Users& users, const std::string& id) {
    return Logger().Append(ReportLog::Gap + Reports::Percents(users, id));
}

} // namespace Korvel::Merge::Test
