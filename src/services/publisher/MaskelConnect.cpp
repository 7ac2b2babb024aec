/*
 * Signs the installation in to the publisher's object store and saves events, advert revenue and
 * session data there. Connecting is a chain of callbacks: open the store, log in or sign up, ask
 * for the login session, save the user, start the session. _isConnecting guards the chain against
 * a second start, and a failed step clears it so that the next report can try again. _maskelUser
 * is the local copy of the user, and AddMeta copies its shareable fields into the session and
 * every new object.
 */
#include "services/publisher/MaskelConnect.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "engine/sdk/IAdMediation.h"
#include "engine/sdk/ISecureStorage.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Debugger.h"
#include "framework/time/DateTime.h"
#include "framework/time/DateTimeParser.h"
#include "services/publisher/RandomText.h"

namespace Korvel::Merge {

namespace {

constexpr char UserNameKey[] = "maskel_username";
constexpr char UserIDKey[] = "maskel_id";
/// In the secure storage. Older installations have it among the preferences.
constexpr char PasswordKey[] = "maskel_password";

constexpr char ProductName[] = "Velmora";
constexpr char PackageName[] = "com.korvel.velmora";

/// The user's fields that no other object may carry.
constexpr std::string_view PrivateKeys[] = {"ACL",      "ObjectId", "emailVerified", "updatedAt", "createdAt",
                                            "authData", "username", "password",      "email",     "sessionToken"};

IObjectStore& Store() {
    return Sdk::Get<IObjectStore>();
}

std::string ReadPassword() {
    ISecureStorage& storage = Sdk::Get<ISecureStorage>();
    std::string password = storage.Read(PasswordKey).value_or("");
    // Moves a password from the preferences to the secure storage. It is written there before the
    // old one is deleted, so an interruption between the two steps leaves at least one copy.
    if (password.empty() && Preferences::HasKey(PasswordKey)) {
        password = Preferences::GetString(PasswordKey);
        storage.Write(PasswordKey, password);
        Preferences::DeleteKey(PasswordKey);
    }
    return password;
}

/// Empty unless the value is an object.
JsonMap ToMap(const JsonValue& value) {
    const auto* map = value.As<std::shared_ptr<JsonMap>>();
    return map ? **map : JsonMap();
}

std::string ToText(const JsonMap& fields) {
    return JsonValue(fields).JSON();
}

} // namespace

void MaskelConnect::Connect() {
    // While an attempt is running, further reports return here and do not start another one.
    if (!Device::IsOnline() || _isConnecting)
        return;
    const std::string version(Application::Version());
    Store().Open({
        .Server = _server.Server,
        .ApplicationID = _server.ApplicationID,
        .ClientKey = _server.ClientKey,
        .OperatingSystem = Device::OperatingSystem(),
        .Platform = fmt::format("Korvel {} on {}", version, Device::Platform()),
        .TimeZone = Device::TimeZoneName(),
        .HostName = ProductName,
        .HostIdentifier = ProductName,
        .HostShortVersion = version,
        .HostVersion = version,
        .CacheFolder = DataFolder::Path().string(),
    });
    RegisterOrLogin();
    _isConnecting = true;
}

void MaskelConnect::RegisterOrLogin() {
    const std::string name = Preferences::GetString(UserNameKey);
    const std::string password = ReadPassword();
    // Both halves are needed to log in. If either is missing, a new account is made.
    if (!name.empty() && !password.empty())
        return Store().LogIn(name, password, WhileAlive(this, &MaskelConnect::Store_LoggedIn));

    const std::string newName = RandomText::NewIdentifier();
    const std::string newPassword = RandomText::NewPassword();
    // The name and password are captured by value because the answer may come after this method
    // has returned. They are stored only on success, so a failed sign-up leaves nothing behind and
    // the next attempt draws new ones.
    Store().SignUp(newName, newPassword, WhileAlive(this, [this, newName, newPassword](const auto& user) {
                       if (user) {
                           Sdk::Get<ISecureStorage>().Write(PasswordKey, newPassword);
                           Preferences::SetString(UserNameKey, newName);
                           Preferences::SetString(UserIDKey, user->ObjectID);
                       }
                       Store_LoggedIn(user);
                   }));
}

void MaskelConnect::Store_LoggedIn(const std::optional<IObjectStore::User>& user) {
    // Stays true while the chain goes on and turns false when the login failed.
    _isConnecting = user.has_value();
    if (!user)
        return;
    _account = *user;
    // The creation time of the login session serves as the login time, from which AddMeta works
    // out since_install.
    Store().GetLoginSession(WhileAlive(this, [this](std::optional<std::int64_t> createdAt) {
        _isConnecting = createdAt.has_value();
        if (!createdAt)
            return;
        _loginTime = *createdAt;
        UpdateUserMeta();
    }));
}

void MaskelConnect::UpdateUserMeta() {
    try {
        // Starting from the fields the store sent keeps what earlier runs saved, such as ab_tests.
        // The device's current values then overwrite their own keys.
        _maskelUser = ToMap(JsonValue::Parse(_account.Fields));
        _maskelUser.Set("app_platform", Device::Platform());
        _maskelUser.Set("app_language", Device::LanguageName());
        _maskelUser.Set("app_country", Device::Country());
        // The user gets the date alone, while AddMeta writes the full time into other objects
        // under the same key.
        _maskelUser.Set("install_date", DateTimeParser::To(DateTime::FromUnixMilliseconds(_account.CreatedAt).Date()));
        _maskelUser.Set("app_version", Application::Version());
        _maskelUser.Set("package_name", PackageName);
    } catch (const std::exception&) {
        // The store sent a user that makes no sense. The next report tries again.
        _isConnecting = false;
        return;
    }
    Store().Save(IObjectStore::UserClass, _account.ObjectID, ToText(_maskelUser),
                 WhileAlive(this, [this](bool isSaved) {
                     _isConnecting = false;
                     // Starts one session for each run, even if the user is saved here again.
                     if (isSaved && !_isInitialized)
                         StartSession();
                 }));
}

void MaskelConnect::StartSession() {
    // The ID must exist before SaveSession uses it. _isInitialized is set without waiting for the
    // save's answer, and from then on reports are accepted.
    _sessionID = Store().NewObjectID();
    AddMeta(_maskelSession);
    SaveSession();
    _isInitialized = true;
    Debugger::Log("Maskel session started");
}

bool MaskelConnect::RequireSession() {
    if (!_isInitialized)
        Connect();
    return _isInitialized;
}

void MaskelConnect::AddMeta(JsonMap& object) const {
    for (const auto& [key, value] : _maskelUser) {
        // Fields that belong to the user's own account stay behind. With "sessionToken" and
        // "app_country" in the user, only "app_country" is copied.
        if (std::ranges::count(PrivateKeys, key) == 0)
            object.Set(key, value);
    }
    // These come after the copied fields so that they win where a key is the same, as with
    // install_date.
    object.Set("user", JsonMap{{"className", IObjectStore::UserClass}, {"objectId", _account.ObjectID}});
    // Counts up to the login and not up to the report, so the value does not change during a
    // session.
    object.Set("since_install", TimeSpan(_loginTime - _account.CreatedAt).Days());
    object.Set("install_date", DateTimeParser::To(DateTime::FromUnixMilliseconds(_account.CreatedAt)));
}

void MaskelConnect::SaveNew(const std::string& className, const JsonMap& own) {
    JsonMap object;
    AddMeta(object);
    // The report's own fields are set last and replace a user field of the same name.
    for (const auto& [key, value] : own)
        object.Set(key, value);
    Store().Save(className, Store().NewObjectID(), ToText(object), {});
}

void MaskelConnect::SaveSession() {
    // Each save uses the same _sessionID and sends the whole map, so the session remains one
    // object.
    Store().Save("MaskelSession", _sessionID, ToText(_maskelSession), {});
}

void MaskelConnect::SaveUser(std::string logLine) {
    // The session follows only after the user was saved. After a failure _maskelUser still holds
    // the change, which goes out with the next SaveUser.
    const auto saved = [this, logLine = std::move(logLine)](bool isSaved) {
        if (!isSaved)
            return;
        AddMeta(_maskelSession);
        SaveSession();
        Debugger::Log(logLine);
    };
    Store().Save(IObjectStore::UserClass, _account.ObjectID, ToText(_maskelUser), WhileAlive(this, saved));
}

void MaskelConnect::SendEvent(const std::string& name, const JsonValue& value, const std::optional<JsonMap>& props) {
    if (!RequireSession())
        return;
    JsonMap event{{"event_name", name}, {"event_value", value}};
    // Without props the key is left out altogether.
    if (props)
        event.Set("props", *props);
    SaveNew("MaskelEvent", event);
    Debugger::Log("Maskel event sent");
}

void MaskelConnect::SendAdsRevenueEventStandAlone(const std::string& adUnitId, const AdInfo& adInfo) {
    if (!RequireSession())
        return;
    const JsonMap revenue{
        {"network_name", adInfo.NetworkName},
        {"event_id", adUnitId},
        {"ad_type", adInfo.AdFormat},
        {"revenue", adInfo.Revenue},
        {"revenue_precision", adInfo.RevenuePrecision},
        {"ad_placement", adInfo.Placement},
    };
    SaveNew("MaskelAdsRevenue", revenue);
}

void MaskelConnect::UpdateSessionTime(int seconds) {
    if (!RequireSession())
        return;
    // The value is a total that replaces the last one: reports of 60 and then 150 leave 150.
    _maskelSession.Set("session_time", seconds);
    SaveSession();
}

void MaskelConnect::SaveAbTests(const std::string& name, const std::string& variant) {
    if (!RequireSession())
        return;
    const JsonValue* saved = _maskelUser.Find("ab_tests");
    // ToMap returns a copy, so the changed map has to be set back on the user. Other tests keep
    // their variants, and a repeated name takes the new one.
    JsonMap tests = saved ? ToMap(*saved) : JsonMap();
    tests.Set(name, variant);
    _maskelUser.Set("ab_tests", tests);
    SaveUser(fmt::format("Maskel ab test saved {} :{}", name, variant));
}

void MaskelConnect::SaveAttribution(const JsonMap& data) {
    if (!RequireSession())
        return;
    // Replaces the earlier attribution as a whole, unlike the tests, which are merged.
    _maskelUser.Set("attribution", data);
    SaveUser("Maskel attribution saved:" + ToText(data));
}

} // namespace Korvel::Merge
