#include <gmock/gmock.h>

#include "ServicesLogReader.h"
#include "TemporaryFolder.h"
#include "backend/standins/PublisherStandIns.h"
#include "data/catalogues/Catalogue.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/ISecureStorage.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/Preferences.h"
#include "services/publisher/MaskelAdsManager.h"
#include "services/publisher/MaskelManager.h"

namespace Korvel::Merge {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PublisherTest : public testing::Test {
protected:
    /// A run on the same data folder, that many days after the first. The manager starts with the next frame.
    void Launch(int day = 0) {
        // The earlier run is shut down before a new one replaces it, so it can still write to the
        // folder it was using.
        if (App)
            App->Shutdown();
        App.emplace();
        Time::Source time;
        // One day is 86,400,000 milliseconds. The 64-bit factor keeps the product from
        // overflowing, which a 32-bit one would do from day 25.
        time.LaunchUtcMilliseconds += day * std::int64_t(86'400'000);
        Time::SetSource(time);
        DataFolder::Open(Folder.Path);
        Preferences::Open(Folder.Path / "prefs.db");
        Backend::InstallPublisherStandIns();
        // Drops calls left over from the run before, so that the first list of a launch holds only
        // its own.
        TakeServiceCalls();
        Settings = Catalogue::Load<PublisherSettings>("PublisherSettings");
        // The manager starts with the next frame, which gives a test time to change the connection
        // or the preferences first.
        Manager = Scene::Root().AddChild("MaskelManager")->Add<MaskelManager>(*Settings);
    }

    /// Lets the answers come, and lists the calls since the last time. Saved keeps the latest object of each class.
    std::vector<std::string> Calls() {
        App->Run(0.2);
        std::vector<std::string> calls;
        for (const Json& call : TakeServiceCalls()) {
            const std::string name = call["args"].value("name", "");
            // An entry is the call, followed by the object's name where it has one, such as "Save
            // _User".
            calls.push_back(call["call"].get<std::string>() + (name.empty() ? "" : " " + name));
            if (call["call"] == "Save")
                Saved[name] = call["args"]["fields"];
        }
        return calls;
    }

    static std::string Password() { return Sdk::Get<ISecureStorage>().Read("maskel_password").value_or(""); }

    // Members are destroyed in reverse order, so the application goes before the folder it writes
    // to.
    TemporaryFolder Folder;
    std::optional<Application> App;
    std::shared_ptr<PublisherSettings> Settings;
    Ref<MaskelManager> Manager;
    std::map<std::string, Json> Saved;
};

TEST_F(PublisherTest, SignsUpOnceKeepsThePasswordPrivateAndOpensASessionInEachRun) {
    Launch();
    App->Run(0.2);
    const std::string password = Password();
    EXPECT_THAT(password, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Preferences::GetString("maskel_username").size(), 36u);
    // The exact list of keys shows that the password did not end up among the preferences.
    EXPECT_THAT(Preferences::Keys(), testing::UnorderedElementsAre("maskel_username", "maskel_id"));
    // Neither the password nor the client key may be written to the log.
    EXPECT_THAT(DataFolder::ReadFile(ServicesLog::FileName).value(),
                Not(testing::AnyOf(HasSubstr(password), HasSubstr(Settings->Production.ClientKey))));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(Folder.Path / "secure-maskel_password").permissions(),
              perms::owner_read | perms::owner_write);

    // These include the calls made during the earlier Run, since only Calls and Launch empty the
    // log.
    EXPECT_THAT(Calls(), ElementsAre("Open", "SignUp", "Save _User", "Save MaskelSession"));
    EXPECT_EQ(Saved["_User"]["install_date"], "2026-01-05T00:00:00Z");
    EXPECT_EQ(Saved["MaskelSession"]["since_install"], 0);

    // An installation from before the secure storage was used.
    DataFolder::DeleteFile("secure-maskel_password");
    // The password now stands only where such an installation kept it. The next run must log in
    // with it instead of signing up, move it to the secure storage and delete the old key.
    Preferences::SetString("maskel_password", password);
    Launch(3);
    EXPECT_THAT(Calls(), ElementsAre("Open", "LogIn", "Save _User", "Save MaskelSession"));
    EXPECT_EQ(Saved["MaskelSession"]["since_install"], 3);
    EXPECT_FALSE(Preferences::HasKey("maskel_password"));
    EXPECT_EQ(Password(), password);
}

TEST_F(PublisherTest, AReportWithoutASessionIsDroppedAndConnectsAgain) {
    Launch();
    // Set before the first frame, so the manager starts without a connection and the report is
    // dropped without a call.
    Device::SetOnline(false);
    Manager->SendEvent("Lost", 1);
    EXPECT_THAT(Calls(), IsEmpty());

    Device::SetOnline(true);
    Preferences::SetString("maskel_username", "stranger");
    Preferences::SetString("maskel_password", "wrong");
    Manager->SendEvent("Lost", 2);
    // This report comes while the connection for the one before is being made, so it starts no
    // second attempt. The login is refused, and neither report is sent.
    Manager->SendEvent("Lost", 3);
    EXPECT_THAT(Calls(), ElementsAre("Open", "LogIn"));

    // Without a stored user name the next attempt signs up anew. The report that caused it is
    // still dropped, as no event is saved.
    Preferences::DeleteKey("maskel_username");
    Manager->SendEvent("Lost", 4);
    EXPECT_THAT(Calls(), ElementsAre("Open", "SignUp", "Save _User", "Save MaskelSession"));
}

TEST_F(PublisherTest, ObjectsCarryTheUsersFieldsButNotThePrivateOnes) {
    Launch();
    Manager->SetAbTest("Prices", "B");
    // Gives the manager time to store the test group with the user before the file is read.
    App->Run(5.5);
    Json account = Json::parse(DataFolder::ReadFile("object-store.json").value());
    // Fields is itself a string of JSON within the JSON file, so it is parsed on its own and
    // dumped back in the same form.
    Json fields = Json::parse(account["Fields"].get<std::string>());
    fields.update({{"email", "veyla@example.com"}, {"sessionToken", "abc"}});
    account["Fields"] = fields.dump();
    DataFolder::WriteFile("object-store.json", account.dump());

    Launch();
    Manager->SetAbTest("Intro", "A");
    App->Run(5.5);
    Manager->SendLevelEvent(MaskelEvent::LevelEnd, 7, JsonMap{{"Stars", 3}});
    // Called for its effect on Saved, which the checks below read.
    Calls();
    for (const char* name : {"MaskelSession", "MaskelEvent"}) {
        // Prices was set in the earlier run and comes back with the stored user, so both groups
        // must appear on new objects.
        EXPECT_EQ(Saved[name]["ab_tests"].dump(), R"({"Prices":"B","Intro":"A"})");
        EXPECT_FALSE(Saved[name].contains("email") || Saved[name].contains("sessionToken"));
    }
    EXPECT_THAT(Saved["MaskelEvent"].dump(),
                HasSubstr(R"("event_name":"LevelEnd","event_value":7,"props":{"Stars":3})"));
}

TEST_F(PublisherTest, PausesDoNotCountAsPlay) {
    Launch();
    Calls();
    App->Step(300);
    App->SetPaused(true);
    // These 120 seconds pass while paused, so the session counts 300 + 60 = 360.
    Time::Skip(120);
    App->SetPaused(false);
    App->Step(60);
    App->Shutdown();
    // The shutdown saves the session, and that is the last call in the log.
    EXPECT_EQ(TakeServiceCalls().back()["args"]["fields"]["session_time"], 360);
    App.reset();
}

TEST_F(PublisherTest, AdvertsCallBackOnceReloadAndReportTheirRevenue) {
    Launch();
    MaskelAdsManager& adverts = Scene::Root().AddChild("Adverts")->Add<MaskelAdsManager>(*Settings);
    int rewards = 0;
    int closes = 0;
    // No advert is loaded yet. The rewarded request pays nothing, then or later, while the
    // interstitial calls back at once so that the caller can go on.
    adverts.ShowRewarded([&] { ++rewards; }, "Early");
    adverts.ShowInterstitial([&] { ++closes; }, "Early");
    EXPECT_EQ(closes, 1);
    Calls();
    EXPECT_EQ(rewards, 0);

    adverts.ShowRewarded([&] { ++rewards; }, "Chest");
    EXPECT_THAT(Calls(), ElementsAre("Show REWARDED", "Save MaskelAdsRevenue", "Load REWARDED", "Load REWARDED"));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Saved["MaskelAdsRevenue"]["ad_placement"], "Chest");

    adverts.ShowInterstitial([&] { ++closes; }, "Break");
    Calls();
    // With true the interstitial is shown as soon as it has loaded. No callback belongs to this
    // show, so closes stays at 2 and the one from "Break" is not run again.
    adverts.LoadInterstitial(true);
    EXPECT_THAT(Calls(), ElementsAre("Load INTER", "Show INTER", "Save MaskelAdsRevenue", "Load INTER"));
    EXPECT_EQ(closes, 2);
}

} // namespace
} // namespace Korvel::Merge
