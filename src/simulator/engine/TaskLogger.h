#pragma once

#include "data/items/Product.h"
#include "framework/core/BaseComponent.h"
#include "framework/serialization/OrderedMap.h"
#include "simulator/engine/UserResultData.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {
class Progress;
}

namespace Korvel::Merge::Test {

class ReportLog;

/// Lets simulated players work through a list of orders, one tap in each frame, and logs what it cost them.
class TaskLogger : public BaseComponent {
public:
    struct Settings {
        MatchIDs ProducerMatchIDs;
        /// For each customer, what is asked for.
        std::vector<MatchIDs> OrderMatchIDs;
        bool IsRewards = false;
        bool IsDuplicates = false;
        /// Both are optional, and follow the current player through the orders.
        Ref<Text> ProgressText;
        Ref<Merge::Progress> Progress;
    };

    Event<> Began;
    Event<> Completed;

    /// For each chain: the producer to tap, followed by the inner one if that is made by the first.
    OrderedMap<std::string, std::vector<std::string>> ProducedItems;
    /// The caller sets it before Begin and clears it afterwards. Cleared earlier, it ends the tapping.
    bool IsBegan = false;
    /// The routine of whoever is using the engine. It outlasts a cancel, while the reports are written.
    RoutineHandle CurrentRun;

    explicit TaskLogger(Ref<ReportLog> log) : _log(log) {}

    Routine InitializeProducedItems();
    void Initialize(Settings settings) { _settings = std::move(settings); }
    Routine Begin(int userCount);

    /// Makes a new player the current one.
    std::shared_ptr<UserResultData> NewUser();
    /// Gives the current player a record for the producer, with its cooldowns.
    void AddRecord(const Product& producer);

    Routine AppendLog(const UserResultData& user);
    Routine AppendLog(const Users& users);
    Routine Append(std::string message);
    void LogClear();
    void PreloadProgress(float min, float max, float value);

private:
    using Groups = OrderedMap<std::string, MatchIDs>;

    Groups GetOrdersFromSameProducer(const MatchIDs& orderIDs) const;
    std::vector<std::string> GetProducersOf(const std::string& key) const;
    std::optional<Product> GetProducer(const std::string& producerID) const;
    MatchIDs GetSecondProducers(const MatchIDs& orderIDs) const;
    void ShowProgressText(std::string text);
    Routine Serve(MatchIDs order);
    Routine Find(Product producer, MatchIDs orderIDs);

    Ref<ReportLog> _log;
    Settings _settings;
    std::shared_ptr<UserResultData> _currentUserData;
};

} // namespace Korvel::Merge::Test
