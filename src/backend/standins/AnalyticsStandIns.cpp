/*
 * Answers for the analytics services on the device itself, by writing calls to the services log.
 * Where a caller waits for a result, the answer goes through Sdk::AnswerLater and is always a
 * success. InstallAnalyticsStandIns registers one object for each interface, except that the
 * dependency check, the app analytics and the crash log share one. Apart from callbacks and a
 * start-up flag, the only state is a file which marks that the attribution has been reported.
 */
#include "backend/standins/AnalyticsStandIns.h"

#include <nlohmann/json.hpp>

#include "engine/sdk/IAppAnalytics.h"
#include "engine/sdk/IAttribution.h"
#include "engine/sdk/ICustomEvents.h"
#include "engine/sdk/IDependencyCheck.h"
#include "engine/sdk/IProductAnalytics.h"
#include "engine/sdk/ISocialEvents.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/ServicesLog.h"
#include "engine/storage/DataFolder.h"

namespace Korvel::Backend {

namespace {

Json ToJson(const EventParameters& parameters) {
    // Starts as an object, so that an event without parameters is logged with {} and not with
    // null.
    Json object = Json::object();
    for (const auto& [key, value] : parameters)
        object[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return object;
}

Json Named(const std::string& name, const EventParameters& parameters) {
    return {{"name", name}, {"parameters", ToJson(parameters)}};
}

/// Every installation is organic, which it says once for a data folder.
class LocalAttribution : public IAttribution {
    static constexpr char Service[] = "Attribution";
    static constexpr char ReportedFile[] = "attribution";

    void Start(Configuration configuration) override {
        const bool isSandbox = configuration.Environment == Environment::Sandbox;
        ServicesLog::Write(Service, "Start", {{"environment", isSandbox ? "Sandbox" : "Production"}});
        // Kept for TrackEvent. Until Start has run there is no callback, and tracked events are
        // only logged.
        _eventSucceeded = configuration.EventSucceeded;
        // Captures a copy of the configuration and not this object, so the answer does not depend
        // on the object's lifetime.
        Sdk::AnswerLater([configuration] {
            CallIfSet(configuration.SessionSucceeded);
            // The file's existence is the mark, whatever it contains. Without an
            // AttributionChanged callback the file is not written either, so a later start that
            // has one still gets its report.
            if (!configuration.AttributionChanged || DataFolder::ReadFile(ReportedFile))
                return;
            // Written before the callback runs, so a start made from within the callback would not
            // report again.
            DataFolder::WriteFile(ReportedFile, "Organic");
            configuration.AttributionChanged({.Network = "Organic", .TrackerName = "Organic"});
        });
    }

    void TrackEvent(const TrackedEvent& event) override {
        Json args{{"name", event.Name}};
        // Revenue is optional, and amount and currency are logged together or not at all.
        if (event.Revenue)
            args.update({{"revenue", event.Revenue->Amount}, {"currency", event.Revenue->Currency}});
        ServicesLog::Write(Service, "TrackEvent", args);
        if (_eventSucceeded)
            Sdk::AnswerLater(_eventSucceeded);
    }

    void SetDeviceToken(const std::string&) override { ServicesLog::Write(Service, "SetDeviceToken"); }

    Action _eventSucceeded;
};

// One object plays three roles. The dependency check reports Available at all times, so callers
// that wait for it go on to use the other two.
class LocalAppAnalytics : public IDependencyCheck, public IAppAnalytics, public ICrashLog {
    void CheckAndFix(std::function<void(DependencyStatus)> answer) override {
        ServicesLog::Write("AppAnalytics", "CheckAndFix");
        Sdk::AnswerLater([answer] { answer(DependencyStatus::Available); });
    }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        ServicesLog::Write("AppAnalytics", "LogEvent", Named(name, parameters));
    }
    void Log(const std::string& line) override { ServicesLog::Write("CrashLog", "Log", {{"name", line}}); }
};

class LocalSocialEvents : public ISocialEvents, public Object {
    static constexpr char Service[] = "SocialEvents";

    // Stays false between the call of Initialize and its answer, as it would with a service that
    // takes time to start.
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(Action completed) override {
        ServicesLog::Write(Service, "Initialize");
        // The answer changes this object, so it is wrapped in WhileAlive, which is why the class
        // derives from Object.
        Sdk::AnswerLater(WhileAlive(this, [this, completed] {
            // Set before the callback, which may already ask IsInitialized.
            _isInitialized = true;
            CallIfSet(completed);
        }));
    }
    void ActivateApp() override { ServicesLog::Write(Service, "ActivateApp"); }
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override {
        ServicesLog::Write(Service, "LogAppEvent", Named(name, parameters));
    }
    // The amount is logged as given, in whole units of the currency with a fraction, unlike the
    // hundredths of NewBusinessEvent.
    void LogPurchase(double amount, const std::string& currency, const EventParameters& parameters) override {
        ServicesLog::Write(Service, "LogPurchase",
                           {{"amount", amount}, {"currency", currency}, {"parameters", ToJson(parameters)}});
    }

    bool _isInitialized = false;
};

class LocalProductAnalytics : public IProductAnalytics {
    static constexpr char Service[] = "ProductAnalytics";

    void SubscribeToImpressions() override { ServicesLog::Write(Service, "SubscribeToImpressions"); }
    void Initialize() override { ServicesLog::Write(Service, "Initialize"); }

    void NewResourceEvent(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemID) override {
        // The direction of the flow becomes the name of the log entry. The amount is passed on as
        // it came, without a sign for a sink.
        ServicesLog::Write(Service, flow == Flow::Source ? "Source" : "Sink",
                           {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemID", itemID}});
    }
    void NewProgressionCompleted(const std::string& progression, std::optional<int> score) override {
        Json args{{"name", progression}};
        // A missing score leaves the key out, so that it can be told from a score of 0.
        if (score)
            args["score"] = *score;
        ServicesLog::Write(Service, "ProgressionCompleted", args);
    }
    void NewDesignEvent(const std::string& name) override { ServicesLog::Write(Service, "Design", {{"name", name}}); }
    // The amount is logged in hundredths without conversion: a price of 4.99 arrives and is
    // written as 499.
    void NewBusinessEvent(const std::string& currency, int hundredths, const std::string& itemType,
                          const std::string& itemID, const std::string& cartType) override {
        ServicesLog::Write(Service, "Business",
                           {{"currency", currency}, {"amount", hundredths}, {"itemType", itemType}, {"itemID", itemID},
                            {"cartType", cartType}});
    }
    void NewAdEvent(const std::string& action, const std::string& adType, const std::string& provider,
                    const std::string& placement) override {
        ServicesLog::Write(Service, "Ad",
                           {{"action", action}, {"adType", adType}, {"provider", provider}, {"placement", placement}});
    }

    // No time is measured here. The three timer calls leave only their own entries, so a duration
    // has to be read from the log.
    void StartTimer(const std::string& key) override { ServicesLog::Write(Service, "StartTimer", {{"name", key}}); }
    void PauseTimer(const std::string& key) override { ServicesLog::Write(Service, "PauseTimer", {{"name", key}}); }
    void ResumeTimer(const std::string& key) override { ServicesLog::Write(Service, "ResumeTimer", {{"name", key}}); }
};

class LocalCustomEvents : public ICustomEvents {
    static constexpr char Service[] = "CustomEvents";

    void Initialize() override { ServicesLog::Write(Service, "Initialize"); }
    void StartPushNotifications() override { ServicesLog::Write(Service, "StartPushNotifications"); }
    // Named puts the event's name and its parameters into one object, the same shape that LogEvent
    // and LogAppEvent write.
    void NewCustomEvent(const std::string& name, const EventParameters& parameters) override {
        ServicesLog::Write(Service, "NewCustomEvent", Named(name, parameters));
    }
    void SetUserAttribute(const std::string& key, const std::string& value) override {
        ServicesLog::Write(Service, "SetUserAttribute", {{"name", key}, {"value", value}});
    }
};

} // namespace

void InstallAnalyticsStandIns() {
    // Installed under three interfaces as the same shared object, which lives until the last of
    // them lets go of it.
    const auto platform = std::make_shared<LocalAppAnalytics>();
    Sdk::Install<IDependencyCheck>(platform);
    Sdk::Install<IAppAnalytics>(platform);
    Sdk::Install<ICrashLog>(platform);
    Sdk::Install<IAttribution>(std::make_shared<LocalAttribution>());
    Sdk::Install<ISocialEvents>(std::make_shared<LocalSocialEvents>());
    Sdk::Install<IProductAnalytics>(std::make_shared<LocalProductAnalytics>());
    Sdk::Install<ICustomEvents>(std::make_shared<LocalCustomEvents>());
}

} // namespace Korvel::Backend
