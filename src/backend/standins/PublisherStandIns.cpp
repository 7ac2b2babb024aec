/*
 * Keeps secure values and one user account as files in the data folder, and plays out adverts that
 * show nothing. Signing up writes the user file and then takes the same path as logging in, which
 * compares digests and notes the login time that saving depends on. An advert format has to be
 * loaded before it can be shown, and showing uses the load up. Results for callers come through
 * Sdk::AnswerLater.
 */
#include "backend/standins/PublisherStandIns.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonParser.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/sdk/IAdFormats.h"
#include "engine/sdk/IObjectStore.h"
#include "engine/sdk/ISecureStorage.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/ServicesLog.h"
#include "engine/storage/DataFolder.h"

namespace Korvel::Backend {

namespace {

class LocalSecureStorage : public ISecureStorage {
    // The prefix keeps these keys apart from the other files of the data folder, such as the user
    // file.
    std::optional<std::string> Read(const std::string& key) override { return DataFolder::ReadFile("secure-" + key); }
    void Write(const std::string& key, const std::string& value) override {
        DataFolder::WriteFile("secure-" + key, value);
    }
};

/// Keeps the installation's one user. Other objects go no further than the services log.
class LocalObjectStore : public IObjectStore {
    static constexpr char Service[] = "ObjectStore";
    static constexpr char UserFile[] = "object-store.json";

    void Open(const Connection& connection) override {
        ServicesLog::Write(Service, "Open", {{"server", connection.Server}});
    }

    // Replaces any user that the file held, since there is room for one. Admit then reads the file
    // back, so signing up succeeds only if the user was really stored.
    void SignUp(const std::string& name, const std::string& password, UserAnswer answer) override {
        ServicesLog::Write(Service, "SignUp");
        const Json user{{"ID", NewObjectID()},
                        {"CreatedAt", Time::UtcMilliseconds()},
                        {"Digest", Digest(name, password)},
                        {"Fields", "{}"}};
        DataFolder::WriteFile(UserFile, user.dump());
        Admit(name, password, std::move(answer));
    }

    void LogIn(const std::string& name, const std::string& password, UserAnswer answer) override {
        ServicesLog::Write(Service, "LogIn");
        Admit(name, password, std::move(answer));
    }

    // Answers with nothing until a login has succeeded in this run, because the time is held in
    // memory only.
    void GetLoginSession(std::function<void(std::optional<std::int64_t>)> answer) override {
        Sdk::AnswerLater([answer, time = _loginTime] { answer(time); });
    }

    // The counter tells apart objects made in the same millisecond, and the time those of
    // different runs, in which the counter starts over. At 1000 milliseconds the first ID would be
    // "3e8-1".
    std::string NewObjectID() override { return fmt::format("{:x}-{}", Time::UtcMilliseconds(), ++_objectCount); }

    void Save(const std::string& className, const std::string& objectID, const std::string& fields,
              std::function<void(bool)> answer) override {
        // The fields are parsed so that the log shows them as JSON and not as one escaped text.
        ServicesLog::Write(Service, "Save",
                           {{"name", className}, {"id", objectID}, {"fields", JsonParser::Parse(fields)}});
        // Only the user's own object is kept, and only after a login.
        if (_loginTime && className == UserClass) {
            Json user = ReadUser();
            // Replaces the fields as a whole. The ID and the digest stay, so the same name and
            // password still log in.
            user["Fields"] = fields;
            DataFolder::WriteFile(UserFile, user.dump());
        }
        // The answer tells whether somebody is logged in, also for objects of other classes, which
        // are only logged.
        if (answer)
            Sdk::AnswerLater([answer, isSaved = _loginTime.has_value()] { answer(isSaved); });
    }

    // Shared by SignUp and LogIn. A wrong name or password is answered with an empty optional, and
    // leaves the time of an earlier login in place.
    void Admit(const std::string& name, const std::string& password, UserAnswer answer) {
        std::optional<User> admitted;
        if (const Json user = ReadUser(); user.value("Digest", "") == Digest(name, password)) {
            admitted = User{user.at("ID"), user.at("CreatedAt"), user.at("Fields")};
            _loginTime = Time::UtcMilliseconds();
        }
        Sdk::AnswerLater([answer, admitted] { answer(admitted); });
    }

    static Json ReadUser() {
        const Json user = JsonParser::ParseOrDiscard(DataFolder::ReadFile(UserFile).value_or(""));
        // Anything but an object becomes an empty object, because value() throws on other JSON
        // types.
        return user.is_object() ? user : Json::object();
    }

    /// Enough to recognise a long random password without keeping it.
    static std::string Digest(const std::string& name, const std::string& password) {
        return fmt::format("{:x}", std::hash<std::string>()(name + ':' + password));
    }

    std::optional<std::int64_t> _loginTime;
    int _objectCount = 0;
};

/// Has an advert whenever the device is online. It shows nothing: each one is over, and watched, a frame later.
class LocalAdFormats : public IAdFormats, public Object {
    static constexpr char Service[] = "AdFormats";

    void Initialize(const std::string&, Action completed) override {
        ServicesLog::Write(Service, "Initialize");
        Sdk::AnswerLater(std::move(completed));
    }

    void Load(FullScreen format, const std::string& unit) override {
        const AdInfo advert = Describe(format, unit, {});
        ServicesLog::Write(Service, "Load", {{"name", advert.AdFormat}});
        Sdk::AnswerLater(WhileAlive(this, [this, format, advert] {
            // Asked when the answer is due, so a device that went offline after the call gets
            // LoadFailed.
            if (!Device::IsOnline())
                return ReportsOf(format).LoadFailed.Raise(advert);
            // Noted before the event, so that a listener which asks IsReady, or shows the advert
            // at once, finds it loaded.
            _loaded.insert(format);
            ReportsOf(format).Loaded.Raise(advert);
        }));
    }

    // Readiness belongs to the format. The unit is not compared.
    bool IsReady(FullScreen format, const std::string&) const override { return _loaded.contains(format); }

    void Show(FullScreen format, const std::string& unit, const std::string& placement, const std::string&) override {
        const AdInfo advert = Describe(format, unit, placement);
        ServicesLog::Write(Service, "Show", {{"name", advert.AdFormat}, {"placement", placement}});
        // Uses up the load. Without one the call is logged and no event follows.
        if (!_loaded.erase(format))
            return;
        Sdk::AnswerLater(WhileAlive(this, [this, format, advert] {
            ReportsOf(format).RevenuePaid.Raise(advert);
            // Only the rewarded format grants a reward, between the revenue and the closing event,
            // so that Hidden is the last thing a listener hears.
            if (format == FullScreen::Rewarded)
                Rewarded.ReceivedReward.Raise(advert);
            ReportsOf(format).Hidden.Raise(advert);
        }));
    }

    void CreateBanner(const std::string&, BannerPosition) override { ServicesLog::Write(Service, "CreateBanner"); }
    void SetBannerParameter(const std::string&, const std::string& key, const std::string& value) override {
        ServicesLog::Write(Service, "SetBannerParameter", {{"name", key}, {"value", value}});
    }
    void ShowBanner(const std::string&, const std::string& placement, Color) override {
        ServicesLog::Write(Service, "ShowBanner", {{"placement", placement}});
    }
    void HideBanner(const std::string&) override { ServicesLog::Write(Service, "HideBanner"); }

    Reports& ReportsOf(FullScreen format) { return format == FullScreen::Rewarded ? Rewarded : Interstitial; }

    static AdInfo Describe(FullScreen format, const std::string& unit, const std::string& placement) {
        return {"Local", unit, format == FullScreen::Rewarded ? "REWARDED" : "INTER", 0.01, "exact", placement};
    }

    // A set, so loading a format twice still allows only one show.
    std::set<FullScreen> _loaded;
};

} // namespace

void InstallPublisherStandIns() {
    Sdk::Install<ISecureStorage>(std::make_shared<LocalSecureStorage>());
    Sdk::Install<IObjectStore>(std::make_shared<LocalObjectStore>());
    Sdk::Install<IAdFormats>(std::make_shared<LocalAdFormats>());
}

} // namespace Korvel::Backend
