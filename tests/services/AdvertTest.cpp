#include "data/TestTables.h"
#include "data/adverts/RewardData.h"
#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"
#include "data/player/SettingsData.h"
#include "data/prices/FreeConsumers.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertService.h"
#include "framework/audio/AudioService.h"
#include "services/ads/AdvertisementManagerEx.h"
#include "services/ads/CustomAdvertisement.h"
#include "services/ads/DummyAdvertisement.h"
#include "services/ads/DummyOverlays.h"
#include "services/ads/MaxAdvertisement.h"
#include "services/ads/NetworkAdapters.h"

namespace Korvel::Advertisement {

namespace {

using namespace Merge;

/// Notes its calls, and reports only when the test says so.
struct ScriptedMediation : IAdMediation {
    std::string Calls;

    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    void LoadRewardedAd(const std::string&) override { Calls += "load "; }
    // Entries end in a space, so an empty placement reads "show: " and counting spaces counts
    // calls.
    void ShowRewardedAd(const std::string&, const std::string& placement) override { Calls += "show:" + placement + ' '; }
    void ShowMediationDebugger() override {}
};

// Counts loads and shows but never answers by itself; the test raises the format's events instead.
struct ScriptedFormat : BaseComponent, IRewardedFormat {
    int Loads = 0;
    int Shows = 0;

    void LoadAd() override { ++Loads; }
    void ShowAd() override { ++Shows; }
};

class Adverts : public WithTables {
protected:
    static Node& NewNode() { return Scene::Root().AddChild("Node"); }

    // Builds a manager on a node of its own, whose factory adds the chosen provider to the node it
    // is handed.
    template <class Provider>
    static Ref<AdvertisementManagerEx> Manager() {
        return NewNode().Add<AdvertisementManagerEx>([](Node& parent) { return parent.Add<Provider>(); });
    }

    // Writes "Paid " for a reward and the result's name for any other ending. The callbacks
    // capture the fixture, so a request must not outlive the test.
    std::shared_ptr<RewardRequest> Request(std::any data = {}) {
        return std::make_shared<RewardRequest>(
            std::move(data), [this] { Answers += "Paid "; },
            [this](RewardedResult result) { Answers += EnumName(result) + ' '; });
    }

    std::string Answers;
};

TEST_F(Adverts, AMediatedVideoPaysOnlyIfTheRewardCameBeforeItWasHidden) {
    const auto mediation = std::make_shared<ScriptedMediation>();
    Sdk::Install<IAdMediation>(mediation);
    const auto manager = Manager<MaxAdvertisement>();
    manager->Init();
    // The first load starts when the mediation reports itself initialized; nothing is ready until
    // Loaded follows.
    mediation->Initialized.Raise();
    EXPECT_FALSE(manager->IsRewardedVideoReady());
    mediation->Loaded.Raise({});

    manager->ShowRewardedVideo(Request(std::make_shared<RewardData>("Daily")));
    mediation->DisplayFailed.Raise("busy");
    // A video that failed to display was not used up, so it stays ready and no new load is made.
    EXPECT_TRUE(manager->IsRewardedVideoReady());

    manager->ShowRewardedVideo(Request());
    mediation->Hidden.Raise({});
    // This reward comes after the video was hidden. It must neither pay the closed request nor
    // carry over to the next one, which also ends as Closed.
    mediation->ReceivedReward.Raise({});
    manager->ShowRewardedVideo(Request());
    mediation->Hidden.Raise({});

    manager->ShowRewardedVideo(Request());
    mediation->ReceivedReward.Raise({});
    mediation->Hidden.Raise({});
    mediation->LoadFailed.Raise("offline");
    // Five seconds is shorter than the first wait after a failed load, so no further load joins
    // the log.
    App.Run(5);

    EXPECT_EQ(Answers, "ShowFailed Closed Closed Paid ");
    // One load follows initialization and one follows each of the three hidden videos. The
    // placement comes from the RewardData and is empty for requests without one.
    EXPECT_EQ(mediation->Calls, "load show:Daily show: load show: load show: load ");
    EXPECT_EQ(PlayerData::Statistics().RewardedVideos.Value(), 1);
    EXPECT_FALSE(manager->IsRewardedVideoReady());
}

TEST_F(Adverts, AFailedLoadIsTriedAgainWithABackOffAndAtOnceWhenTheConnectionReturnsOrAVideoIsAskedFor) {
    const auto mediation = std::make_shared<ScriptedMediation>();
    Sdk::Install<IAdMediation>(mediation);
    const auto manager = Manager<MaxAdvertisement>();
    AdvertService::Initialize(manager);
    mediation->Initialized.Raise();
    // Clears the log first, so the count covers only the given time.
    const auto loadsAfter = [&](double seconds) {
        mediation->Calls.clear();
        App.Run(seconds);
        return std::ranges::count(mediation->Calls, ' ');
    };
    EXPECT_EQ(mediation->Calls, "load ");

    // The wait doubles with each failure in a row.
    mediation->LoadFailed.Raise("timeout");
    // The first wait lies between 9 and 11 seconds and the second between 18 and 21, which fits 10
    // and then 20.
    EXPECT_EQ(loadsAfter(9), 0);
    EXPECT_EQ(loadsAfter(2), 1);
    mediation->LoadFailed.Raise("timeout");
    EXPECT_EQ(loadsAfter(18), 0);
    EXPECT_EQ(loadsAfter(3), 1);

    // Offline it waits for the connection however long that takes, and tries as soon as it is back.
    for (const double secondsAway : {120.0, 5.0}) {
        mediation->LoadFailed.Raise("timeout");
        Device::SetOnline(false);
        EXPECT_EQ(loadsAfter(secondsAway), 0);
        Device::SetOnline(true);
        EXPECT_EQ(loadsAfter(1.5), 1);
    }

    // A player who asks for a video makes it try at once, and asking again while it loads changes nothing.
    mediation->LoadFailed.Raise("offline");
    RewardedVideosConsumer price;
    mediation->Calls.clear();
    // The first call triggers the load through the AdvertService; the second finds it under way,
    // so the log holds a single entry.
    price.Execute({}, {});
    price.Execute({}, {});
    EXPECT_EQ(mediation->Calls, "load ");
    mediation->Loaded.Raise({});
    EXPECT_TRUE(manager->IsRewardedVideoReady());
    // Once a video is loaded no retry may remain scheduled, however long the player waits.
    EXPECT_EQ(loadsAfter(600), 0);
}

TEST_F(Adverts, TheTestProviderPaysAfterItsCountdownAndSilencesOnlyWhatWasPlaying) {
    Ref<Button> close;
    Ref<Text> time;
    Templates::Register("DummyRewardedVideo", [&](Node& parent) {
        Node& node = parent.AddChild("Video");
        // The assignments keep hold of the text and button as they are made, so the test can read
        // the countdown and press close.
        return node.Add<DummyRewardedVideo>({time = node.Add<Text>(), close = node.Add<Button>()});
    });
    // Effects are muted beforehand, both in the settings and in the service, to see that the end
    // of a video restores only what it muted itself.
    PlayerData::Settings().SetMuteSfx(true);
    AudioService::Current().SetMuteSfx(true);
    const auto manager = Manager<DummyAdvertisement>();

    // The text reads "00:00" at both moments, but closing at 7.6 seconds still counts as Closed
    // and only 8.1 pays. The reward follows the exact time, not the rounded text.
    for (const double seconds : {7.6, 8.1}) {
        manager->ShowRewardedVideo(Request());
        EXPECT_TRUE(AudioService::Current().MuteMaster());
        App.Run(seconds);
        EXPECT_EQ(time->GetText(), "00:00");
        close->Clicked.Raise();
    }
    EXPECT_EQ(Answers, "Closed Paid ");
    EXPECT_FALSE(AudioService::Current().MuteMaster());
    EXPECT_TRUE(AudioService::Current().MuteSfx());
}

TEST_F(Adverts, AnInitBeforeThereIsAProviderWaitsForItsStart) {
    struct EagerManager : AdvertisementManager {
        // Init runs inside the constructor, before the manager has created its provider, so it has
        // to be remembered until the manager starts.
        EagerManager() : AdvertisementManager([](Node& parent) { return parent.Add<DummyAdvertisement>(); }) { Init(); }
    };
    const auto manager = NewNode().Add<EagerManager>();
    // Subscribing after construction still catches the event, because it is not raised before the
    // first step. The later Init call must not raise it again.
    manager->Initialized.Subscribe([this] { Answers += "ready "; });
    App.Step();
    EXPECT_EQ(Answers, "ready ");
    manager->Init();
    EXPECT_EQ(Answers, "ready ");
    EXPECT_TRUE(manager->GetAdvertisement<DummyAdvertisement>());
    EXPECT_FALSE(manager->GetAdvertisement<BaseAdvertisement>());
}

TEST_F(Adverts, TheCustomProviderShowsTheOldestLoadAndRetriesFailures) {
    using Network = Advertisement<ANBanner, ANInterstitial, ScriptedFormat>;
    Node& firstNode = NewNode();
    Node& secondNode = NewNode();
    ScriptedFormat& first = firstNode.Add<ScriptedFormat>();
    ScriptedFormat& second = secondNode.Add<ScriptedFormat>();
    // The formats were added to the two nodes first, and each Network joins the format on its own
    // node.
    const auto provider = NewNode().Add<CustomAdvertisement>(
        std::vector<Ref<AdvertisementBehaviour>>{firstNode.Add<Network>(), secondNode.Add<Network>()});
    provider->Init();
    // Nothing is loaded yet, so this request is dropped without an answer; Answers below holds
    // only the two later ones.
    provider->ShowRewardedVideo(Request());

    first.LoadFailed.Raise(first, "no fill");
    // The retry comes between 0.4 and 0.6 seconds after the failure.
    App.Run(0.4);
    EXPECT_EQ(first.Loads, 0);
    App.Run(0.2);
    EXPECT_EQ(first.Loads, 1);

    // The second network loads first and is therefore shown first, although it stands later in the
    // list.
    second.Loaded.Raise(second);
    first.Loaded.Raise(first);
    provider->ShowRewardedVideo(Request());
    EXPECT_EQ(second.Shows, 1);
    second.Rewarded.Raise(second);
    // Closing after a reward adds no Closed answer, so the request is answered once.
    second.Closed.Raise(second);
    provider->ShowRewardedVideo(Request());
    first.Closed.Raise(first);
    EXPECT_EQ(Answers, "Paid Closed ");
    // Both loads have been shown, and a shown load does not count as ready again.
    EXPECT_FALSE(provider->IsRewardedVideoReady());
}

TEST_F(Adverts, TheAdaptersKnowTheirUnitsAndNeverLoad) {
    Node& node = NewNode();
    // Whitespace around a configured unit is trimmed, while the Admob adapter answers with an id
    // that is not the one passed in.
    EXPECT_EQ(node.Add<ANRewarded>(UnitIds{" unit\n"})->GetId(), "unit");
    EXPECT_TRUE(node.Add<AdmobRewarded>(UnitIds{"own"})->GetId().ends_with("/5224354917"));
    const auto provider = node.Add<CustomAdvertisement>(
        std::vector<Ref<AdvertisementBehaviour>>{node.Add<AdmobAdvertisement>(), node.Add<ANAdvertisement>()});
    provider->Init();
    provider->LoadRewardedVideo();
    provider->LoadInterstitial();
    provider->LoadBanner();
    App.Run(1);
    EXPECT_FALSE(provider->IsRewardedVideoReady());
}

} // namespace

} // namespace Korvel::Advertisement
