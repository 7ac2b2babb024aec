/*
 * Reads and writes statistics by name through static calls, and wraps four of them as counters
 * that listeners can subscribe to. A Counter keeps only its key, not the amount: reads and writes
 * go to the stored statistic, and OnPublished sends its own message type.
 */
#pragma once

#include "data/counters/IntValueSubscriber.h"

namespace Korvel::Merge {

/// The counters that are statistics, and the way to any other statistic by its name.
class StatisticsData {
public:
    static int GetValue(const std::string& key);
    static void SetValue(const std::string& key, int value);
    static void AddValue(const std::string& key, int value);

    static int Map() { return GetValue("Map"); }
    static int Quest() { return GetValue("Quest"); }

    template <class Message>
    class Counter : public IntValueSubscriber {
    public:
        explicit Counter(std::string key, int inPlaceOfZero = 0)
            : _key(std::move(key)), _inPlaceOfZero(inPlaceOfZero) {}

        int Value() const override { return GetValue(_key); }

    private:
        // Level is built with 1, so writing 0 to it stores 1; the others store 0 as it is.
        void SetValue(int value) override { StatisticsData::SetValue(_key, value == 0 ? _inPlaceOfZero : value); }
        void OnPublished(int amount) override { _messenger.Publish(Message{amount}); }

        std::string _key;
        int _inPlaceOfZero;
    };

    Counter<RewardedVideosSubscriberMessage> RewardedVideos{"RewardedVideos"};
    Counter<PurchasesSubscriberMessage> Purchases{"Purchases"};
    Counter<LevelSubscriberMessage> Level{"Level", 1};
    Counter<XPSubscriberMessage> XP{"XP"};
};

} // namespace Korvel::Merge
