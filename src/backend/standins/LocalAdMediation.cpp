/*
 * Plays the course of a rewarded advert without a network. Loading fills a single slot, showing
 * empties it and hands the screen to the presenter, and the presenter's answer sets off the
 * closing events. One load therefore serves one show.
 */
#include "backend/standins/LocalAdMediation.h"

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/ServicesLog.h"

namespace Korvel::Backend {

namespace {

constexpr char Service[] = "AdMediation";

} // namespace

void LocalAdMediation::SetSdkKey(const std::string&) {
    ServicesLog::Write(Service, "SetSdkKey");
}

void LocalAdMediation::Initialize() {
    ServicesLog::Write(Service, "Initialize");
    Sdk::AnswerLater(WhileAlive(this, [this] { Initialized.Raise(); }));
}

void LocalAdMediation::LoadRewardedAd(const std::string& unit) {
    ServicesLog::Write(Service, "LoadRewardedAd");
    Sdk::AnswerLater(WhileAlive(this, [this, unit] {
        // Asked when the answer is due, not when the load was requested.
        if (!Device::IsOnline())
            return LoadFailed.Raise("The device is offline");
        _loaded = {.NetworkName = "Local", .AdUnitIdentifier = unit, .AdFormat = "REWARDED", .Revenue = 0.01};
        Loaded.Raise(*_loaded);
    }));
}

void LocalAdMediation::ShowRewardedAd(const std::string&, const std::string& placement) {
    ServicesLog::Write(Service, "ShowRewardedAd", {{"Placement", placement}});
    // Takes the advert out of the slot before it is presented, so a second show without a new load
    // ends in DisplayFailed.
    const std::optional<AdInfo> advert = std::exchange(_loaded, std::nullopt);
    if (!advert)
        return Sdk::AnswerLater(WhileAlive(this, [this] { DisplayFailed.Raise("No video is loaded"); }));
    _present(WhileAlive(this, [this, advert](bool wasWatched) { ReportEnd(*advert, wasWatched); }));
}

void LocalAdMediation::ShowMediationDebugger() {
    ServicesLog::Write(Service, "ShowMediationDebugger");
}

// Revenue counts even if the player left early, but the reward does not. Hidden comes last, after
// the reward is known.
void LocalAdMediation::ReportEnd(const AdInfo& advert, bool wasWatched) {
    RevenuePaid.Raise(advert);
    if (wasWatched)
        ReceivedReward.Raise(advert);
    Hidden.Raise(advert);
}

} // namespace Korvel::Backend
