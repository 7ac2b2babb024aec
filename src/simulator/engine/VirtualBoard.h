#pragma once

#include "data/producers/ProducerData.h"
#include "simulator/engine/UserResultData.h"

namespace Korvel::Merge {
class Producer;
}

namespace Korvel::Merge::Test {

/// Plays the taps of one simulated player. There are no cells: equal items merge as soon as they meet.
class VirtualBoard {
public:
    /// The player's switches say whether merges drop rewards and duplicates.
    explicit VirtualBoard(UserResultData& user) : _user(user) {}

    /// The price of one tap, in whatever currency.
    static int GetAmount(const ProducerData& producerData);

    /// One tap, charged to the record of `producerID`. True if it met one of the orders, which it then strikes off.
    bool AddStorageAndFind(const std::string& producerID, const ProducerData& producerData, Producer& producer,
                           MatchIDs& orderIDs);
    /// Uses up the first of these producers that the storage of `producerID` holds, if it holds any.
    void UseSecondProducer(const std::string& producerID, MatchIDs& secondProducers, MatchIDs& orderIDs);

private:
    bool AddStorage(Product product, UserProducerData& data, MatchIDs& storage, MatchIDs& orders);
    void MatchCompleted(const Product& product, UserProducerData& data);

    UserResultData& _user;
};

} // namespace Korvel::Merge::Test
