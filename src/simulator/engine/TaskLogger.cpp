#include "simulator/engine/TaskLogger.h"

#include "board/producers/Producer.h"
#include "data/config/DataService.h"
#include "data/items/MatchIDFactory.h"
#include "data/producers/ProducerData.h"
#include "engine/ui/Text.h"
#include "simulator/engine/ReportLog.h"
#include "simulator/engine/Reports.h"
#include "simulator/engine/VirtualBoard.h"
#include "widgets/progress/Progress.h"

#include <algorithm>

namespace Korvel::Merge::Test {

namespace {

std::vector<ProductData> ProductsOf(const Product& producer) {
    const auto data = DataService::Current().GetProducerData(producer);
    return data ? data->Products : std::vector<ProductData>();
}

} // namespace

Routine TaskLogger::InitializeProducedItems() {
    // This index leaves out the crates. They hold parts of most producers, and would count as the source of all goods.
    ProducedItems = *DataService::Current().GetProducedFrom();
    co_await Wait::NextFrame();
}

Routine TaskLogger::Begin(int userCount) {
    Began.Raise();
    Users users;
    for (int player = 0; player < userCount; ++player) {
        users.push_back(NewUser());
        PreloadProgress(0, static_cast<float>(_settings.OrderMatchIDs.size()), 0);
        for (const MatchIDs& order : _settings.OrderMatchIDs) {
            ShowProgressText(Reports::GetItems(order));
            co_await Serve(order);
            if (_settings.Progress)
                _settings.Progress->SetValue(_settings.Progress->Value() + 1);
        }
        co_await AppendLog(*_currentUserData);
    }
    co_await AppendLog(users);
    PreloadProgress(0, 0, 0);
    ShowProgressText({});
    Completed.Raise();
}

Routine TaskLogger::Serve(MatchIDs order) {
    const Groups groups = GetOrdersFromSameProducer(order);
    for (const auto& [producerID, orderIDs] : groups) {
        const std::optional<Product> producer = GetProducer(producerID);
        if (!producer || ProductsOf(*producer).empty())
            continue;
        AddRecord(*producer);
        co_await Find(*producer, orderIDs);
        if (!IsBegan)
            break;
    }
}

/// For an item that the producer cannot lead to, only a cancel ends it.
Routine TaskLogger::Find(Product producer, MatchIDs orderIDs) {
    const std::shared_ptr<ProducerData> producerData = DataService::Current().GetProducerData(producer);
    Producer chooser(producerData->Products);
    MatchIDs secondProducers = GetSecondProducers(orderIDs);
    VirtualBoard board(*_currentUserData);
    while (IsBegan && !orderIDs.empty()) {
        board.AddStorageAndFind(producer.ID, *producerData, chooser, orderIDs);
        board.UseSecondProducer(producer.ID, secondProducers, orderIDs);
        co_await Wait::NextFrame();
    }
}

std::shared_ptr<UserResultData> TaskLogger::NewUser() {
    return _currentUserData = std::make_shared<UserResultData>(_settings.IsRewards, _settings.IsDuplicates);
}

void TaskLogger::AddRecord(const Product& producer) {
    _currentUserData->Add(producer.ID,
                          DataService::Current().GetCooldownDatas(producer).value_or(std::vector<CooldownData>()));
}

TaskLogger::Groups TaskLogger::GetOrdersFromSameProducer(const MatchIDs& orderIDs) const {
    Groups groups;
    for (const std::string& key : orderIDs) {
        for (const std::string& producerID : GetProducersOf(key))
            groups[producerID].push_back(key);
    }
    return groups;
}

std::vector<std::string> TaskLogger::GetProducersOf(const std::string& key) const {
    return ProducedItems.Get(MatchIDFactory::ToProduct(key).value_or(Product()).ID);
}

std::optional<Product> TaskLogger::GetProducer(const std::string& producerID) const {
    for (const std::string& key : _settings.ProducerMatchIDs) {
        if (const std::optional<Product> producer = MatchIDFactory::ToProduct(key);
            producer && producer->ID == producerID)
            return producer;
    }
    return std::nullopt;
}

MatchIDs TaskLogger::GetSecondProducers(const MatchIDs& orderIDs) const {
    MatchIDs seconds;
    for (const std::string& key : orderIDs) {
        // The index was made from the table, so the table has a level for each of its producers.
        if (const std::vector<std::string> producers = GetProducersOf(key); producers.size() > 1) {
            const int firstLevel = DataService::Current().GetProducers()->Find(producers[1])->Keys().front();
            seconds.push_back(MatchIDFactory::ToID(producers[1], firstLevel));
        }
    }
    return seconds;
}

Routine TaskLogger::AppendLog(const UserResultData& user) {
    return Append(ReportLog::Gap + Reports::ToString(user) + "<br>------");
}

Routine TaskLogger::AppendLog(const Users& users) {
    return _log->AppendBlock(
        Reports::Averages(users, {.Rewards = _settings.IsRewards, .Duplicates = _settings.IsDuplicates}));
}

Routine TaskLogger::Append(std::string message) {
    return _log->Append(std::move(message));
}

void TaskLogger::LogClear() {
    _log->Clear();
}

void TaskLogger::PreloadProgress(float min, float max, float value) {
    if (_settings.Progress)
        _settings.Progress->Initialize(value, min, max);
}

void TaskLogger::ShowProgressText(std::string text) {
    if (_settings.ProgressText)
        _settings.ProgressText->SetText(std::move(text));
}

} // namespace Korvel::Merge::Test
