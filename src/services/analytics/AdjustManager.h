#pragma once

#include "data/analytics/AnalyticsTracker.h"
#include "framework/core/BaseComponent.h"
#include "framework/serialization/OrderedMap.h"

namespace Korvel::Merge {

/// The store's products, by their identifiers.
enum class PurchaseType {
    // clang-format off
    diamond_1, diamond_2, diamond_3, diamond_4, diamond_5, diamond_6, diamond_7,
    offers_1, offers_2, offers_3, offers_4, offers_5, offers_6,
    offers_7, offers_8, offers_9, offers_10, offers_11, offers_12,
    bundles_1, bundles_2, bundles_3, bundles_4, bundles_5, bundles_6, bundles_7, bundles_8,
    // clang-format on
};

/// What the attribution account gives a build, from the catalogue of this name. None of it may be logged.
struct AttributionSettings : Record {
    const FieldTable& Fields() const override;

    std::string Key;
    std::int64_t SecretID = 0;
    std::vector<std::int64_t> Secret;
    /// Event tokens, by milestone and by product.
    OrderedMap<std::string, std::string> Events;
    OrderedMap<std::string, std::string> Purchases;
};

/// The sink that tells the attribution service of milestones and purchases, and the backend of where the player came
/// from.
class AdjustManager : public BaseComponent {
public:
    explicit AdjustManager(std::shared_ptr<const AttributionSettings> settings) : _settings(std::move(settings)) {}

    void OnGameStarted();
    void OnLevelCompleted(int level);
    void OnRewardedVideosCompleted(int count);
    void OnMapCompleted(int mapIndex);
    void OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial);
    void OnOutOfEnergy();
    void OnOutOf(const std::string& currency);
    void OnPurchaseCompleted(const PurchasedProduct& product);

private:
    void OnStart() override;
    void Begin();
    /// A milestone without a token is not tracked.
    void Track(const std::string& key);

    std::shared_ptr<const AttributionSettings> _settings;
};

} // namespace Korvel::Merge
