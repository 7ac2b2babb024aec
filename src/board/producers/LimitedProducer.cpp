/*
 * Counts down the products a producer has left and carries out what its kind of limit demands
 * after the last. Make chooses the class by the record's type, and CountProduct calls that class's
 * Execute at zero. A limit counts on its own clone, and GetData returns another, so the count in
 * the given record stays as it was.
 */
#include "board/producers/LimitedProducer.h"

#include "board/Board.h"
#include "board/mode/GameMode.h"
#include "board/obstacles/ItemObstacle.h"
#include "board/obstacles/ObstacleManager.h"
#include "board/producers/ProducerItem.h"
#include "board/producers/ProductGenerator.h"
#include "data/config/DataService.h"
#include "data/config/SerializeDataService.h"
#include "data/producers/ProducerItemData.h"
#include "framework/serialization/KindTable.h"
#include "widgets/effects/ParticleManager.h"

namespace Korvel::Merge {

namespace {

std::shared_ptr<LimitedProducerData> Clone(const LimitedProducerData& record) {
    // Created by type, so that the copy is of the derived record class, which the cast in
    // OrderLimitedProducer::Order relies on.
    auto copy = LimitedProducerData::Kinds().Create(record.Type());
    CopyFrom(*copy, record);
    return copy;
}

} // namespace

std::shared_ptr<LimitedProducer> LimitedProducer::Make(const LimitedProducerData& record) {
    switch (record.Type()) {
    case LimitedProducerType::Disappear:
        return std::make_shared<DisappearLimitedProducer>(record);
    case LimitedProducerType::Order:
        return std::make_shared<OrderLimitedProducer>(record);
    case LimitedProducerType::Obstacle:
        return std::make_shared<ObstacleLimitedProducer>(record);
    case LimitedProducerType::None:
        break;
    }
    // Reached for None and for a value that matches no case.
    return std::make_shared<NoneLimitedProducer>(record);
}

LimitedProducer::LimitedProducer(const LimitedProducerData& record) : _data(Clone(record)) {}

std::shared_ptr<LimitedProducerData> LimitedProducer::GetData() const {
    return Clone(*_data);
}

void LimitedProducer::CountProduct(BaseProducerItem& producer) {
    // From a count of 3, the third product reaches 0 and triggers Execute. An unlimited or
    // countless limit stops before the decrement.
    if (!_data->IsUnlimited && _data->Count && --*_data->Count <= 0)
        Execute(producer);
}

void DisappearLimitedProducer::Execute(BaseProducerItem& producer) {
    ParticleManager::Create("BoardPoof", producer.Position());
    GameModeAudioService::PlayOneShot(AudioType::ObstacleDisappear);
    producer.Destruct();
}

void OrderLimitedProducer::Execute(BaseProducerItem& producer) {
    // Board, cell and product are read while the producer is still in place. It is destructed
    // before AddItem puts the remaining item on the same cell.
    Board& board = producer.GetBoard();
    const Coord coord = producer.GetCoord();
    const Product remains = GetProduct(producer.ID());
    producer.Destruct();
    board.AddItem(coord, *ProductGenerator::CreateItem(board.GetWorldPosition(coord), remains), false);
    GameModeAudioService::PlayOneShot(AudioType::ObstacleDisappear);
}

void ObstacleLimitedProducer::Execute(BaseProducerItem& producer) {
    const auto fresh = std::dynamic_pointer_cast<ProducerItemData>(DataService::Current().GetDefaultData(producer));
    // Refills from the default data; if that has no limit, the old one stays. SetLimit may drop
    // this very object, so the lines after it use no member.
    if (fresh && fresh->Limit)
        producer.SetLimit(*fresh->Limit);
    if (const Ref<ItemObstacle> obstacle = ObstacleManager::GetObstacle(producer).As<ItemObstacle>()) {
        // Cleared before Reset, so that the obstacle is no longer marked completed when
        // OnInitialize runs again.
        obstacle->SetCompleted(false);
        obstacle->Reset();
    }
}

} // namespace Korvel::Merge
