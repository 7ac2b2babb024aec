/*
 * Rebuilds the starting board at a press of Start and takes stock of what lies on it. CreateBoard
 * makes one JSON text, stores it as the player's board and reads the same text back, so that the
 * census and the stored board agree. Sort then files each item into one of the lists by its
 * obstacle and its producer data. The report is started after that, while the reset button goes
 * straight to the log.
 */
#include "simulator/full/FullTest.h"

#include "data/config/BoardJsonCreator.h"
#include "data/config/DataService.h"
#include "data/obstacles/ObstacleData.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/PlayerData.h"
#include "data/producers/ProducerData.h"
#include "data/producers/ProducerItemData.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/ISerializer.h"
#include "simulator/engine/ReportLog.h"
#include "simulator/engine/Reports.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge::Test {

void FullTest::OnCreated() {
    _wiring.ResetButton->Click.Subscribe(_wiring.Log.Get(), &ReportLog::Clear);
    _wiring.StartButton->Click.Subscribe(this, &FullTest::StartButton_Click);
}

void FullTest::CreateBoard() {
    // Once the player has signed in, the source's board is the account's and no longer the starting one.
    const std::string json =
        BoardJsonCreator::Create(ReadShippedTable(Table::Board), DataService::Current().GetDefaults().get());
    PlayerData::Board().SetJSON(json);

    // Emptied first, or a second press of Start would list the items twice.
    _board = {};
    const auto cells = CacheSystem::Serializer().Deserialize<BoardPlayerData::Cells>(json);
    for (const auto& [cell, item] : *cells) {
        // Cells without an item are skipped, as Sort reads the item unchecked.
        if (item)
            Sort(item);
    }
}

void FullTest::Sort(const std::shared_ptr<ItemData>& item) {
    if (!item->Obstacle) {
        const auto producer = DataService::Current().GetProducerData(*item);
        // An item of the producer type that has no products is filed with the plain items.
        const bool isProducer = item->GetItemType() == ItemType::Producer && producer && !producer->Products.empty();
        (isProducer ? _board.Producers : _board.Items).push_back(item);
    } else if (item->Obstacle->Type() == ObstacleType::Disabled) {
        _board.DisabledItemObstacleDatas.push_back(item);
    } else if (item->Obstacle->Type() == ObstacleType::Level) {
        _board.LevelItemObstacleDatas.push_back(item);
    }
}

void FullTest::StartButton_Click() {
    CreateBoard();
    StartRoutine(_wiring.Log->AppendBlock(Reports::Averages({}, {.UserTime = false})));
}

} // namespace Korvel::Merge::Test
