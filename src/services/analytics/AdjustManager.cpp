/*
 * Starts the attribution service with the account's settings, then turns game events into tracked
 * ones by looking up their tokens. Begin hands over the settings and callbacks together when the
 * component starts. After that, the handlers for play take a key from Milestones to Track, while
 * purchases are looked up by product identifier and carry revenue. A change of attribution travels
 * the other way, from the service to the backend.
 */
#include "services/analytics/AdjustManager.h"

#include "data/network/NetworkManager.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/sdk/IAttribution.h"
#include "engine/sdk/Sdk.h"
#include "framework/core/Debugger.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/EnumName.h"
#include "framework/serialization/FieldTable.h"
#include "services/analytics/Milestones.h"

namespace Korvel::Merge {

namespace {

bool IsSandbox() {
    // Any one of the three makes a sandbox: no connection, a preview build or a tester. The
    // connection is tested first, because Current is dereferenced right after. Begin reads the
    // answer once, at the start.
    return !NetworkManager::IsConnected() || NetworkManager::Current()->GetSettings().PreviewBuild() ||
           PlayerData::Info().IsTester;
}

Action Logs(std::string line) {
    // The callback owns its line, since it may be called after the argument of Logs is gone.
    return [line = std::move(line)] { Debugger::Log(line); };
}

JsonMap ToDictionary(const Attribution& attribution) {
    return {
        {"adgroup", attribution.AdGroup},
        {"adid", attribution.AdID},
        {"costAmount", attribution.CostAmount},
        {"campaign", attribution.Campaign},
        {"clickLabel", attribution.ClickLabel},
        {"costCurrency", attribution.CostCurrency},
        {"creative", attribution.Creative},
        {"fbInstallReferrer", attribution.InstallReferrer},
        {"network", attribution.Network},
        {"trackerName", attribution.TrackerName},
        {"trackerToken", attribution.TrackerToken},
        {"costType", attribution.CostType},
    };
}

void SavePlayersAdjustSource(const Attribution& attribution) {
    const Ref<INetwork> network = NetworkManager::Current();
    // Current can be null when the report arrives, and then nothing is saved.
    if (!network)
        return;
    const std::string tag = "Attribution." + attribution.Network.value_or("");
    network->SavePlayerAttribution(tag, ToDictionary(attribution), [](const NetworkResponse& response) {
        if (response.HasErrors())
            Debugger::LogError("Failed to save player source. " + response.Errors->Message);
    });
}

} // namespace

const FieldTable& AttributionSettings::Fields() const {
    using Self = AttributionSettings;
    static const FieldTable table{
        {"Key", &Self::Key},       {"SecretID", &Self::SecretID},   {"Secret", &Self::Secret},
        {"Events", &Self::Events}, {"Purchases", &Self::Purchases},
    };
    return table;
}

void AdjustManager::OnStart() {
    BaseComponent::OnStart();
    Begin();
}

void AdjustManager::Begin() {
    IAttribution::Configuration configuration{
        .AppToken = _settings->Key,
        .Environment = IsSandbox() ? IAttribution::Environment::Sandbox : IAttribution::Environment::Production,
        .LogLevel = IAttribution::LogLevel::Verbose,
        .SecretID = static_cast<std::uint32_t>(_settings->SecretID),
        .Logged = [](const std::string& line) { Debugger::Log(line); },
        .EventSucceeded = Logs("adjust EventSuccessCallback"),
        .EventFailed = Logs("adjust EventFailureCallback"),
        .SessionSucceeded = Logs("adjust SessionSuccessCallback"),
        .SessionFailed = Logs("adjust SessionFailureCallback"),
        .DeepLinkDeferred = Logs("adjust DeferredDeeplinkCallback"),
        .AttributionChanged = SavePlayersAdjustSource,
    };
    // Copies as many parts as both sides have, so a list of any length stays within bounds. The
    // cast keeps the low 32 bits: 4000000000 passes unchanged, though it would not fit a signed
    // 32-bit number.
    for (std::size_t part = 0; part < configuration.Secret.size() && part < _settings->Secret.size(); ++part)
        configuration.Secret[part] = static_cast<std::uint32_t>(_settings->Secret[part]);
    Sdk::Get<IAttribution>().Start(std::move(configuration));
}

void AdjustManager::Track(const std::string& key) {
    // The keys in Events must be spelled as Milestones spells them, or the event is dropped
    // without a word in the log.
    if (const std::string* token = _settings->Events.Find(key))
        Sdk::Get<IAttribution>().TrackEvent({.Name = key, .Token = *token});
}

void AdjustManager::OnGameStarted() {
    Track(Milestones::Retention());
}

void AdjustManager::OnLevelCompleted(int level) {
    Track(Milestones::Level(level));
}

void AdjustManager::OnRewardedVideosCompleted(int count) {
    Track(Milestones::Videos(count));
}

void AdjustManager::OnMapCompleted(int mapIndex) {
    Track(Milestones::Map(mapIndex));
}

void AdjustManager::OnTutorialCompleted(AnalyticsTracker::Tutorial tutorial) {
    if (tutorial == AnalyticsTracker::Tutorial::Step1_PlayButton)
        Track(Milestones::FirstTutorialStep);
}

void AdjustManager::OnOutOfEnergy() {
    Track(Milestones::OutOfEnergy);
}

void AdjustManager::OnOutOf(const std::string& currency) {
    if (Milestones::IsDiamonds(currency))
        Track(Milestones::OutOfDiamonds);
}

void AdjustManager::OnPurchaseCompleted(const PurchasedProduct& product) {
    const std::string* token = _settings->Purchases.Find(product.ID);
    // A product needs both a token in Purchases and an enumerator of PurchaseType spelled like its
    // identifier, such as diamond_3. Adding one without the other leaves its purchases untracked.
    if (!token || !ParseEnum<PurchaseType>(product.ID))
        return;
    // Dividing by 100.0 keeps the cents: 499 gives 4.99, where a whole-number division would give
    // 4.
    const IAttribution::Revenue revenue{product.PriceInHundredths / 100.0, product.CurrencyCode};
    Sdk::Get<IAttribution>().TrackEvent({.Name = product.ID, .Token = *token, .Revenue = revenue});
}

} // namespace Korvel::Merge
