/*
 * Works the inbox, profile, leaderboard, book, settings, rating and administrator's pages by
 * scripted taps in a running game, and checks both what they show and the player data behind them.
 * The fixture keeps one backend file and at most one game, so launching again adds another player
 * to the same backend. Tests prepare their cases with script commands for messages and faults,
 * through the PlayerData accessors of the running game, or by writing to the backend's file with
 * SQLite. What is put on the backend has to be fetched before it shows, so those tests wait 61
 * seconds before they look at the inbox.
 */
#include <climits>
#include <optional>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "TemporaryFolder.h"
#include "board/Board.h"
#include "board/mode/GameMode.h"
#include "data/counters/CurrencyData.h"
#include "data/counters/StatisticsData.h"
#include "data/inbox/PlayerMessages.h"
#include "data/network/PlayerPrefsData.h"
#include "data/player/ItemCollectionData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/SettingsData.h"
#include "data/rewards/PendingClaims.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/core/Assets.h"
#include "engine/core/LogHook.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonText.h"
#include "ui/player/admin/AdminPopup.h"
#include "ui/player/admin/MergeItemInput.h"
#include "ui/player/inbox/InboxItem.h"
#include "ui/player/inbox/InboxPopup.h"
#include "ui/player/profile/DisplayNameRules.h"
#include "ui/player/rating/RateUsPopup.h"
#include "ui/player/settings/LanguagePopup.h"
#include "ui/player/support/ContactUsPopup.h"
#include "ui/screens/leaderboard/LeaderboardManager.h"
#include "ui/screens/leaderboard/LeaderboardTab.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {
namespace {

using testing::HasSubstr;
using testing::Not;

class PlayerPagesTest : public testing::Test {
protected:
    /// Every launch is another device on the same backend, unless it names the data folder.
    void Launch(const std::string& account = {}, std::filesystem::path data = {}, std::string language = {}) {
        Game.reset();
        Options options{.DataDirectory = std::move(data),
                        .TablesDirectories = {Scripts / "tables/quiet"},
                        .Language = std::move(language)};
        // Kept outside the data folder, so a launch with new data still finds the accounts of the
        // earlier ones.
        options.BackendFile = Folder.Path / "backend.db";
        Game.emplace(options);
        Game->Launch();
        // The account script runs before the home screen is reached, so that a tag such as Admin
        // is in place by the time a page opens.
        Play(account);
        ReachHome();
    }
    void ReachHome() {
        Play("set pref IntroCompleted 1");
        for (const char* script : {"no-offers.inc", "home.inc"})
            Drive::Script::FromFile(Scripts / script).Run(*Game);
    }
    void Play(const std::string& script) { Drive::Script::FromText(script).Run(*Game); }

    // The tab's name is put before Header: OpenPage("Book") taps BookHeader. The wait lets the
    // page arrive before the next step.
    void OpenPage(const std::string& name) { Play("tap " + name + "Header\nwait 1.5"); }
    // Shows a popup without the button that leads to it, and hands it back so that a test can read
    // its state or subscribe to its events.
    template <class Popup>
    Ref<Popup> Show() {
        const auto popup = PopupService::GetPopup<Popup>();
        popup->Show();
        Play("wait 1");
        return popup;
    }
    // Waits for the profile popup but does not open it, so the caller does that first. No more
    // than 14 characters of an earlier name are cleared; anything longer would be left in the
    // field with the new name.
    void SaveProfile(const std::string& name, int avatar) {
        Play("until EditProfilePopup/Name\ntap EditProfilePopup/Name\nkey backspace 14\ntype " + name +
             "\ntap AvatarListItem#" + std::to_string(avatar) + "\ntap SaveButton\nwait 1.5");
    }
    static int Diamonds() { return PlayerData::Currencies().Diamond.Value(); }

    const std::filesystem::path Scripts = VELMORA_PLAY_SCRIPTS;
    // Declared before the game and so destroyed after it, since the backend's file lies in this
    // folder.
    TemporaryFolder Folder;
    std::optional<Drive::Driver> Game;
};

TEST_F(PlayerPagesTest, TheWelcomeGiftIsPaidOnceEvenAfterFailedCalls) {
    Launch();
    const int before = Diamonds();
    Show<InboxPopup>();
    Play("expect tree all " VELMORA_PLAY_SCRIPTS "/trees/inbox\nfail ReadAndClaimAllMessages 1\ntap ReadAllButton\nwait 1");
    // A claim that failed must leave the message unread and unclaimed, or the gift could not be
    // collected any more.
    EXPECT_FALSE(PlayerData::Messages().Get().at(0)->IsClaimed());
    EXPECT_FALSE(PlayerData::Messages().Get().at(0)->IsRead());

    Play("fail ClaimMessage 1\ntap InboxItem\nuntil CollectButton\ntap CollectButton\nwait 1");
    EXPECT_EQ(Diamonds(), before);
    // The same button works again after the failure. It is tapped once more when the claim has
    // gone through, and the inbox is fetched anew, yet the sum below is one gift of 10 and not
    // two.
    Play("tap CollectButton\nwait 3\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/message\ntap CollectButton\nwait 61");
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_EQ(PlayerData::Messages().NonInteractionCount(), 0);
}

TEST_F(PlayerPagesTest, AClaimStaysOnTheDiskWhileAnEarlierFetchOfTheInboxIsAnswered) {
    Launch();
    Show<InboxPopup>();
    Play("delay GetMessages 1");
    PlayerData::Messages().Update({});
    // The fetch was started first and is delayed by 1, so its answer falls within the wait of 2,
    // while the claim, delayed by 3, is still on its way. The older list must not delete the
    // record of that claim.
    Play("delay ClaimMessage 3\ntap InboxItem\nuntil CollectButton\ntap CollectButton\nwait 2");
    // The list was the backend's before the claim arrived there, and says nothing of it.
    EXPECT_TRUE(CacheSystem::HasData<PendingClaimsData>());
    const int before = Diamonds();
    // Together the waits come to 4, past the claim's delay of 3. The balance was read while the
    // claim was unanswered, so the 10 diamonds come from its answer, which also removes the
    // record.
    Play("wait 2");
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_FALSE(CacheSystem::HasData<PendingClaimsData>());
}

TEST_F(PlayerPagesTest, ClaimAllPaysOnlyWhatIsOwed) {
    Launch();
    const int before = Diamonds();
    Play(R"(account message {"ID":"a","Title":"<b>Hi</b>","Rewards":[{"Type":2,"A":1}]}
account message {"ID":"b","Title":"Update","Rewards":[{"Type":2,"A":100}],"Rule":{"Type":1,"Version":"9.9.9"}}
account message {"ID":"c","Title":"Paid","Rewards":[{"Type":2,"A":1000}]}
wait 61)");
    // The three messages above and the welcome gift.
    ASSERT_EQ(PlayerData::Messages().Count(), 4);
    for (const auto& message : PlayerData::Messages().Get()) {
        // Sets the state in the running game directly: c counts as claimed already, and a gets an
        // expiration that is no date and no rule at all, neither of which may keep it from being
        // paid.
        message->SetClaimed(message->ID == "c");
        if (message->ID == "a") {
            message->Expiration = "soon";
            message->Rule = nullptr;
        }
    }
    Show<InboxPopup>();
    Play("expect text InboxItem#2/HeaderText <b>Hi</b>\nexpect text InboxItem#2/ExpiresText 00s\n"
         "tap ReadAllButton\nwait 3\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/inbox-claimed");
    // The welcome gift gives 10 and a gives 1. The 100 of b wait for version 9.9.9, and the 1000
    // of c have been claimed before. That leaves b as the one message still open.
    EXPECT_EQ(Diamonds(), before + 11);
    EXPECT_EQ(PlayerData::Messages().NonInteractionCount(), 1);
}

TEST_F(PlayerPagesTest, ClaimAllLeavesWhatCannotBePaidAndABadMessageHidesNoOther) {
    Launch();
    const int diamonds = Diamonds();
    const int money = PlayerData::Currencies().Money.Value();
    Play(R"(account message {"ID":"title","Title":5,"Rewards":[{"Type":2,"A":1}]}
account message {"ID":"huge","Rewards":[{"Type":0,"A":99999999999}]}
account message {"ID":"negative","Rewards":[{"Type":0,"A":-9000}]}
account message {"ID":"kind","Rewards":[{"Type":42,"A":100}]}
account message {"ID":"item","Rewards":[{"Type":4,"A":1,"I":"Unlisted","O":0}]}
account message {"ID":"tool","Rewards":[{"Type":6,"A":1,"CuT":"Spoons"}]}
account message {"ID":"money","Rewards":[{"Type":0,"A":900}]}
wait 61)");
    // Seven messages are sent and the welcome gift makes eight, but huge is left out: its amount
    // does not fit an int. It is therefore missing from the unclaimed ones below as well.
    ASSERT_EQ(PlayerData::Messages().Count(), 7);
    Show<InboxPopup>();
    Play("tap ReadAllButton\nwait 3\nwait 61");
    // 10 from the welcome gift and 1 from the message whose title is a number: a title that cannot
    // be read does not cost its reward.
    EXPECT_EQ(Diamonds(), diamonds + 11);
    EXPECT_EQ(PlayerData::Currencies().Money.Value(), money + 900);
    // The statistic has to agree with the purse; the negative amount of 9000 has lowered neither.
    EXPECT_EQ(StatisticsData::GetValue("MoneyReceived"), 900);
    std::vector<std::string> unclaimed;
    for (const auto& message : PlayerData::Messages().Get()) {
        if (!message->IsClaimed())
            unclaimed.push_back(message->ID);
    }
    EXPECT_THAT(unclaimed, testing::UnorderedElementsAre("negative", "kind", "item", "tool"));
}

/// Opens a message as a tap on its row does, wherever the list has been scrolled to.
void OpenMessage(const std::shared_ptr<MessageData>& message) {
    const auto popup = PopupService::GetPopup<InboxPopup>();
    // The first row serves merely as the sender, and the message passed along is the one that
    // opens. The popup must have at least one row, as at(0) throws on an empty list.
    popup->Readed.Raise(*popup->GetNode().GetAllInChildren<InboxItem>().at(0), message);
}

/// The rows that the list has, once it has been scrolled from 1 at the top to 0 at the bottom.
std::vector<Ref<InboxItem>> RowsScrolledTo(Drive::Driver& game, float position) {
    const Ref<Node> scroll = PopupService::GetPopup<InboxPopup>()->GetNode().FindNode("Scroll");
    scroll->Get<ScrollView>()->SetVerticalPosition(position);
    // The list makes rows for what is in view, so they are gathered after it has had time to
    // follow the new position.
    Drive::Script::FromText("wait 0.5").Run(game);
    return scroll->GetAllInChildren<InboxItem>();
}

TEST_F(PlayerPagesTest, ARewardThatIsNotWhatItSaysIsShownButNeverClaimedAndAMessageWithoutADateIsLeftOut) {
    Launch();
    const int money = PlayerData::Currencies().Money.Value();
    Play(R"(account message {"ID":"null","Title":"Null","Rewards":[null,{"Type":0,"A":5}]}
account message {"ID":"nulls","Title":"Nulls","Rewards":[null]}
account message {"ID":"text","Title":"Text","Rewards":[{"Type":0,"A":"100"}]}
account message {"ID":"fraction","Title":"Fraction","Rewards":[{"Type":0,"Amount":1.5}]}
account message {"ID":"event","Title":"Event","Rewards":[{"Type":5,"A":10}]}
account message {"ID":"currency","Title":"Currency","Rewards":[{"Type":0,"A":5,"CuT":"Pearls"}]}
account message {"ID":"undated","Title":"Undated","Expiration":"tomorrow","Rewards":[{"Type":0,"A":7}]}
wait 61)");
    std::vector<std::string> listed;
    // Six of the seven sent messages are listed beside the welcome gift. The undated one is
    // missing because "tomorrow" is no date, while unreadable rewards just make a message one that
    // may not be claimed.
    for (const auto& message : PlayerData::Messages().Get()) {
        listed.push_back(message->ID);
        // A currency that the game has no picture of is shown without one, and pays what its kind pays.
        EXPECT_EQ(message->IsAllowed(), message->ID == "Welcome" || message->ID == "currency") << message->ID;
    }
    EXPECT_THAT(listed, testing::UnorderedElementsAre("Welcome", "null", "nulls", "text", "fraction", "event",
                                                 "currency"));

    // Each opens with what can be shown of its rewards, and none can be collected.
    Show<InboxPopup>();
    RowsScrolledTo(*Game, 0);
    for (const auto& message : PlayerData::Messages().Get()) {
        SCOPED_TRACE(message->ID);
        OpenMessage(message);
        // Collect is tapped in every message, so the two that are allowed are paid here, and the
        // tap on ReadAllButton afterwards must not pay them again.
        Play("until InboxItemDetailsPopup/CloseButton\ntap CollectButton\nwait 1\n"
             "tap InboxItemDetailsPopup/CloseButton\nwait 1");
    }
    Play("tap ReadAllButton\nwait 3\nwait 61");
    // Both null and currency hold a readable reward of 5. One of them is paid, and the flags
    // checked below say that it is the one of currency: a null beside a good reward blocks the
    // whole message.
    EXPECT_EQ(PlayerData::Currencies().Money.Value(), money + 5);
    for (const auto& message : PlayerData::Messages().Get())
        EXPECT_EQ(message->IsClaimed(), message->ID == "Welcome" || message->ID == "currency") << message->ID;
}

TEST_F(PlayerPagesTest, AMessagesTitleKeepsToOneLineOfItsRowAndItsBodyToItsLetter) {
    Launch();
    const auto repeated = [](std::string_view text, int count) {
        std::string repetition;
        for (int time = 0; time < count; ++time)
            repetition += text;
        return repetition;
    };
    // 200 faces of 4 bytes and 199 joiners of 3 make 1397 bytes that Unicode counts as a single
    // character. The loop starts at 1 because the first face is already there.
    std::string joined = "😀";
    for (int emoji = 1; emoji < 200; ++emoji)
        joined += "\u200d😀";
    // Maps an ID to the title sent and the title expected, or its beginning if it is cut. The
    // control characters need their length of 23 spelled out, because the literal holds a zero
    // byte at which a plain conversion would stop.
    const std::map<std::string, std::pair<std::string, std::string>> titles{
        {"direction", {"\u202Eevil", "evil"}},
        {"controls", {std::string("nul\0 bel\a esc\x1b[31m del\x7f", 23), "nul bel esc[31m del"}},
        {"lines", {"two\nlines", "two lines"}},
        {"huge", {repeated("Wide ", 200'000), "Wide Wide"}},
        {"joined", {joined, "😀"}},
    };
    for (const auto& [id, title] : titles) {
        const nlohmann::json message{{"ID", id}, {"Title", title.first}, {"Body", title.first + "\r\nand\u2067 more\ttabbed"}};
        // dump() writes line breaks and control characters as JSON escapes, so the command remains
        // one line of the script.
        Play("account message " + message.dump());
    }
    Play("wait 61");
    ASSERT_EQ(PlayerData::Messages().Count(), 6);

    // The row's title and the message popup's show it alike.
    const auto expectTitle = [](const Text& label, const std::string& shown) {
        const std::string& text = label.GetText();
        // A title that was cut has to begin as expected and stay below 400 bytes, which the huge
        // one of a million bytes tests. One that was not cut has to match entirely.
        if (text.ends_with("…")) {
            EXPECT_TRUE(text.starts_with(shown)) << text;
            EXPECT_LT(text.size(), 400u);
        } else {
            EXPECT_EQ(text, shown);
        }
        // The label may shrink its text as far as MinSize, so the width is measured at that size:
        // what is too wide even then could not stay on one line.
        TextStyle smallest = label.Style();
        smallest.Size = smallest.MinSize;
        EXPECT_LE(TextLayout::Measure(text, smallest).X, label.GetNode().Size().X);
    };
    Show<InboxPopup>();
    std::set<std::string> seen;
    // Both ends of the list are visited because rows exist just for what is in view. A title met
    // at both ends is checked once, and the count after the loop proves that none was missed.
    for (const float position : {1.0f, 0.0f}) {
        for (const Ref<InboxItem>& row : RowsScrolledTo(*Game, position)) {
            const std::string& id = row->Message()->ID;
            SCOPED_TRACE(id);
            if (titles.contains(id) && seen.insert(id).second)
                expectTitle(*row->GetNode().FindNode("HeaderText")->Get<Text>(), titles.at(id).second);
        }
    }
    EXPECT_EQ(seen.size(), titles.size());

    for (const auto& message : PlayerData::Messages().Get()) {
        SCOPED_TRACE(message->ID);
        OpenMessage(message);
        Play("until InboxItemDetailsPopup/CloseButton");
        const Ref<Node> details = Scene::Root().FindNode("InboxItemDetailsPopup");
        if (titles.contains(message->ID))
            expectTitle(*details->FindNode("HeaderText")->Get<Text>(), titles.at(message->ID).second);
        const Text& body = *details->FindNode("DescriptionText")->Get<Text>();
        // The length of 6 keeps the zero byte among the characters looked for; without it the
        // search would end at the tab.
        EXPECT_EQ(body.GetText().find_first_of(std::string("\r\t\0\a\x1b\x7f", 6)), std::string::npos);
        EXPECT_EQ(body.GetText().find("\u202E"), std::string::npos);
        EXPECT_EQ(body.GetText().find("\u2067"), std::string::npos);
        EXPECT_LE(body.GetNode().Size().Y, 2400);
        // The ending shows what a body keeps: the line break stays as a plain newline, the
        // direction mark goes, and the tab becomes a space. The huge body is exempt, and is held
        // to its height alone.
        if (titles.contains(message->ID) && message->ID != "huge") {
            EXPECT_THAT(body.GetText(), testing::EndsWith("\nand more tabbed"));
        }
        Play("tap InboxItemDetailsPopup/CloseButton\nwait 1");
    }
}

// Counts the reports of the inbox, whatever they say. The sender does not own it, so it has to be
// unsubscribed before it goes out of scope.
struct InboxListener : Object, ISubscriber<InboxSubscriberData> {
    void OnReceiveMessage(const InboxSubscriberData&) override { ++Heard; }
    int Heard = 0;
};

TEST_F(PlayerPagesTest, AnInboxOfThousandsHasRowsOnlyForWhatShowsAndIsClaimedAtOnce) {
    constexpr int Count = 2000;
    Launch();
    {
        // The block closes this connection before the game fetches its messages. OPEN_READWRITE
        // does not create a file, so a wrong path throws instead of filling a new database.
        SQLite::Database backend((Folder.Path / "backend.db").string(), SQLite::OPEN_READWRITE);
        const std::string account = PlayerData::Info().ID;
        // One transaction for all the rows; otherwise SQLite would commit each of the 2000 inserts
        // by itself. If an insert throws, the destructor rolls everything back.
        SQLite::Transaction transaction(backend);
        SQLite::Statement insert(backend, "INSERT INTO entries(account, shelf, key, value) VALUES(?, 'messages', ?, ?)");
        for (int message = 0; message < Count; ++message) {
            const std::string id = fmt::format("Gift{}", message);
            insert.bind(1, account);
            insert.bind(2, id);
            // The rewards have one pair of braces more than the rule: that makes them a list with
            // one object, while the rule is an object itself.
            insert.bind(3, nlohmann::json{{"ID", id},
                                          {"IsRead", false},
                                          {"IsClaimed", false},
                                          {"Title", id},
                                          {"Body", "A little something."},
                                          {"Expiration", "2099-01-01T00:00:00Z"},
                                          {"Rewards", {{{"Type", 0}, {"A", 1}}}},
                                          {"Rule", {{"Type", 0}}}}
                               .dump());
            insert.exec();
            // Makes the statement ready to run again. The old bindings stay until they are
            // replaced, which the next round does for all three.
            insert.reset();
        }
        transaction.commit();
    }
    Play("wait 61");
    ASSERT_EQ(PlayerData::Messages().Count(), Count + 1);

    // Wherever the list is scrolled to, it has the rows of the messages in view and no more.
    Show<InboxPopup>();
    const auto shown = [](const std::vector<Ref<InboxItem>>& rows) {
        std::vector<std::string> ids;
        for (const Ref<InboxItem>& row : rows)
            ids.push_back(row->Message()->ID);
        return ids;
    };
    // The welcome gift and four others fill the top of the list, out of 2001 messages.
    EXPECT_THAT(shown(RowsScrolledTo(*Game, 1)), testing::ElementsAre("Welcome", "Gift0", "Gift1", "Gift2", "Gift3"));
    const auto middle = shown(RowsScrolledTo(*Game, 0.5f));
    ASSERT_LE(middle.size(), 7u);
    // Halfway down, Gift1000 has to be among at most seven rows, so the position follows the whole
    // list and not just the rows that exist.
    EXPECT_THAT(middle, testing::Contains(fmt::format("Gift{}", Count / 2)));
    const auto bottom = shown(RowsScrolledTo(*Game, 0));
    ASSERT_LE(bottom.size(), 7u);
    EXPECT_EQ(bottom.back(), fmt::format("Gift{}", Count - 1));
    // The list is at its bottom, where the second row holds one of the last seven gifts, 1993 to
    // 1999. A title starting with Gift19 shows that a tap opens the message now in the row, not
    // the second of the inbox.
    Play("tap InboxItem#2\nuntil InboxItemDetailsPopup/CloseButton");
    EXPECT_THAT(Scene::Root().FindNode("InboxItemDetailsPopup")->FindNode("HeaderText")->Get<Text>()->GetText(),
                testing::StartsWith("Gift19"));
    Play("tap InboxItemDetailsPopup/CloseButton\nwait 1");

    // Claiming them all tells the listeners of the inbox once, not once for each message.
    const int money = PlayerData::Currencies().Money.Value();
    InboxListener listener;
    PlayerData::Messages().Subscribe(&listener);
    Play("tap ReadAllButton\nwait 3");
    EXPECT_LE(listener.Heard, 2);
    // Each gift pays 1, so the money grows by 2000; the welcome gift pays in diamonds and does not
    // count here.
    EXPECT_EQ(PlayerData::Currencies().Money.Value(), money + Count);
    EXPECT_EQ(PlayerData::Messages().NonInteractionCount(), 0);
    // The listener is a local, so this has to be reached before the test returns. The checks above
    // are EXPECTs, which do not leave the function when they fail.
    PlayerData::Messages().Unsubscribe(&listener);
}

TEST_F(PlayerPagesTest, TheChosenNameIsKeptAndOnlyAnAcceptedOneIsCounted) {
    Launch();
    Play("tap XPCollector\nwait 1\nexpect hidden EditProfilePopup/CloseButton");
    // A name that the rules refuse keeps the popup open, whereas a name that the backend fails to
    // take, as below, closes it.
    for (const char* refused : {"ab", "5h1tHead"}) {
        SaveProfile(refused, 1);
        Play("expect visible EditProfilePopup");
    }
    Play("fail UpdateDisplayName 1");
    SaveProfile("Refused", 2);
    Play("expect hidden EditProfilePopup");
    // The failed call does not undo the choice on the device: name and avatar are kept, but the
    // profile does not count as saved.
    EXPECT_EQ(PlayerData::Info().Profile.DisplayName(), "Refused");
    EXPECT_EQ(PlayerData::Info().Profile.Avatar(), "2");
    EXPECT_FALSE(DisplayNameRules::IsProfileSaved());

    Play("tap XPCollector\nfail UpdateAvatarUrl 1");
    // The space, the dotless i and the exclamation mark are dropped, so the profile shows
    // ÇağlaŞen. The name is accepted and counted although the avatar's call fails.
    SaveProfile("Çağ ıla!Şen", 3);
    EXPECT_EQ(PlayerData::Info().Profile.Avatar(), "3");
    EXPECT_EQ(DisplayNameRules::ChangeCount(), 1);
    Play("tap XPCollector\nuntil EditProfileButton\nexpect text ProfilePopup/Name ÇağlaŞen\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/profile\n"
         "tap EditProfileButton\nwait 1\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/edit-profile");

    SaveProfile("Second", 3);
    // After Second has been accepted, typing Third no longer changes the name, while the avatar
    // still moves to 4. The restart shows that both were stored that way.
    Play("tap XPCollector\nuntil EditProfileButton\ntap EditProfileButton\nwait 1\n"
         "tap EditProfilePopup/Name\ntype Third\ntap AvatarListItem#4\ntap SaveButton\nwait 1\nrestart\nwait 10");
    EXPECT_EQ(PlayerData::Info().Profile.DisplayName(), "Second");
    EXPECT_EQ(PlayerData::Info().Profile.Avatar(), "4");
}

/// Where a floating text shows, whichever way it has drifted so far, while it shows.
std::optional<Rect> FloatingText(const std::string& text) {
    // The first active label with exactly this text counts, so the text must be one that nothing
    // else on the screen shows. An empty result means that it has gone or has not come.
    for (const Ref<Text>& label : Scene::Root().GetAllInChildren<Text>()) {
        if (label->GetText() == text && label->GetNode().IsActiveInHierarchy())
            return label->GetNode().Bounds();
    }
    return std::nullopt;
}

TEST_F(PlayerPagesTest, AWarningFloatsClearOfTheControlItIsAboutAndOfItsNeighbours) {
    struct Case {
        const char* Opening;
        const char* Key;
        // Names of the nodes that the text may not overlap while it is shown.
        std::vector<const char*> Clear;
        std::vector<const char*> Languages{"en"};
    };
    const Case cases[]{
        {"tap XPCollector\nuntil EditProfilePopup/Name\ntap EditProfilePopup/Name\ntype ab\ntap SaveButton",
         "Popup/EditProfile/Warning/Name", {"SaveButton", "ListView", "Name"}},
        {"tap SettingsHeader\nuntil SettingsPage/CopyButton\ntap SettingsPage/CopyButton", "Copied",
         {"CopyButton", "HelpButton", "OtherButton", "Version"}, {"en", "de", "es", "fr", "ja", "ko", "pt", "tr"}},
    };
    for (const Case& shown : cases) {
        for (const char* language : shown.Languages) {
            Launch({}, {}, language);
            const std::string warning = Localization::GetText(Localization::UI_TEXT, shown.Key);
            Play(shown.Opening);
            // From its first frame until it goes, a tenth of a second apart.
            float seconds = 0;
            // The text is looked up again in each round because it moves. If it never appears, the
            // loop does not run, seconds stays 0 and the check for 1.5 seconds after the loop
            // fails.
            for (std::optional<Rect> text = FloatingText(warning); text; text = FloatingText(warning)) {
                for (const char* name : shown.Clear) {
                    const Ref<Node> control = Scene::Root().FindNode(name);
                    // Ends the test if a control cannot be found, since a missing one could not be
                    // overlapped and would prove nothing.
                    ASSERT_TRUE(control) << name;
                    EXPECT_FALSE(text->Overlaps(control->Bounds()))
                        << warning << " lies on " << name << " at " << seconds << " s in " << language;
                }
                Play("wait 0.1");
                seconds += 0.1f;
            }
            EXPECT_GE(seconds, 1.5f) << warning << " went too soon in " << language;
        }
    }
}

TEST_F(PlayerPagesTest, TheLeaderboardLoadsAfterARefusedProfile) {
    for (const char* faults : {"fail UpdateDisplayName 1", "fail UpdateDisplayName 1\nfail UpdateAvatarUrl 1"}) {
        Launch();
        // For a player without a saved profile the page asks for one first, and SaveProfile fills
        // in that popup. The faults are set in between, so they strike the calls of that saving.
        OpenPage("Leaderboard");
        Play(faults);
        SaveProfile("Refused", 1);
        Play("wait 1\nexpect hidden EditProfilePopup\nexpect visible World/LeaderboardItem");
    }
}

TEST_F(PlayerPagesTest, PlayersOfOneBackendSeeEachOther) {
    for (int avatar = 1; const char* name : {"Ada", "Bruno", "Cleo"}) {
        Launch();
        // The avatar is also the number of the round: Ada gets 4 experience, Bruno 3 and Cleo 2,
        // which is the order expected on the board. Cleo comes last and is therefore the player
        // whose row is NameMe.
        PlayerData::Statistics().XP.Add(5 - avatar);
        OpenPage("Leaderboard");
        SaveProfile(name, avatar++);
    }
    Play("expect text World/LeaderboardItem#1/NameNormal Ada\nexpect text World/LeaderboardItem#2/NameNormal Bruno\n"
         "expect text World/LeaderboardItem#3/NameMe Cleo\nexpect hidden World/User\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/leaderboard");

    // More experience is saved first, and a failed load can be tried again.
    OpenPage("Home");
    // Takes Cleo from 2 to 5, past Ada's 4, so the first place below shows that the new score was
    // saved before the board was loaded.
    PlayerData::Statistics().XP.Add(3);
    Play("fail GetLeaderboard 1");
    OpenPage("Leaderboard");
    Play(
        "expect hidden LeaderboardItem\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/leaderboard-warning\ntap RetryButton\nwait 1\ntap OtherTab\nwait 0.5\n"
        "expect text Other/LeaderboardItem#1/NameMe Cleo\nexpect text Other/Heading United States");
}

TEST_F(PlayerPagesTest, ARowThatCannotBeReadIsLeftOutAndTheRestOfTheBoardIsShown) {
    Launch();
    OpenPage("Leaderboard");
    SaveProfile("Ada", 1);
    // A second device does the reading. Ada's account was the first in the file and has seq 1,
    // which the updates below rely on.
    Launch();
    // Ada's score is past what a row can hold, as a file shared with another version might say.
    SQLite::Database(Folder.Path / "backend.db", SQLite::OPEN_READWRITE)
        .exec("UPDATE accounts SET xp = 2147483648 WHERE seq = 1");
    std::vector<std::string> log;
    // Subscribed before the page is opened, so that nothing logged while the board loads is
    // missed.
    Log::Received().Subscribe(&Scene::Root(), [&](const LogEntry& entry) { log.push_back(entry.Message); });
    OpenPage("Leaderboard");
    SaveProfile("Bruno", 2);
    Play("expect text World/LeaderboardItem#1/NameMe Bruno\nexpect hidden World/LeaderboardItem#2");
    EXPECT_THAT(log, testing::Contains(HasSubstr("An answer has been read without its row 1: Score")));

    // A score that is a fraction is no more one than a text would be: rounded, it would show experience never had.
    SQLite::Database(Folder.Path / "backend.db", SQLite::OPEN_READWRITE)
        .exec("UPDATE accounts SET xp = 1.5 WHERE seq = 1");
    // Empties the log, so that the last check cannot be met by a message from the first load.
    log.clear();
    OpenPage("Home");
    // More experience loads the board again.
    PlayerData::Statistics().XP.Add(3);
    OpenPage("Leaderboard");
    Play("expect text World/LeaderboardItem#1/NameMe Bruno\nexpect hidden World/LeaderboardItem#2");
    EXPECT_THAT(log, testing::Contains(HasSubstr("Score: 1.5 is no whole number")));
}

TEST_F(PlayerPagesTest, ThePlayersRowIsPinnedWhileItCannotBeSeen) {
    Launch();
    OpenPage("Leaderboard");
    SaveProfile("Ada", 1);

    Standings standings;
    for (int position = 1; position <= 14; ++position) {
        // The reference points into Users and is used within its own round, since the next
        // emplace_back may move the rows.
        LeaderboardItemData& row = standings.Users.emplace_back();
        row.Position = position;
        row.DisplayName = "<b>Rival</b>";
        row.Score = 100 - position;
    }
    // The last of the 14 rows becomes the player's own, far enough down to be out of view at
    // first. The copy in User is what the pinned row shows.
    standings.Users.back().ID = PlayerData::Info().ID;
    standings.User = standings.Users.back();
    Node& page = Scene::Root().FindNode("LeaderboardPage");
    // Fills the tab directly, past the backend, so the rows are exactly those made above.
    page.FindNode("World")->Get<LeaderboardTab>()->Fill(standings, *page.Get<LeaderboardManager>());

    // Dragging up brings row 14 into view, and the pinned copy has to go; dragging back down hides
    // the row, and the copy returns. The names have to show their tags as plain text.
    Play("wait 1\nexpect visible World/User\nexpect text World/LeaderboardItem/NameNormal <b>Rival</b>\n"
         "expect tree all " VELMORA_PLAY_SCRIPTS "/trees/leaderboard-pinned\ndrag @540,1400 @540,450\nwait 2\nexpect hidden World/User\n"
         "drag @540,500 @540,1450\nwait 2\nexpect visible World/User");
}

TEST_F(PlayerPagesTest, OtherPlayersNamesKeepToOneLineOfTheirRow) {
    Launch();
    OpenPage("Leaderboard");
    SaveProfile("Ada", 1);

    const auto repeated = [](const std::string& character, int count) {
        std::string text;
        for (int time = 0; time < count; ++time)
            text += character;
        return text;
    };
    // A name too long for its row is cut after a whole number of its repeated character, flag or family alike.
    const std::pair<std::string, std::string> names[]{
        {"\u202Eevil", "evil"},
        {"two\nlines\r\n and\ttabs", "two lines and tabs"},
        {"bo\x07xes\x1b[31m\u0085", "boxes[31m"},
        {std::string(14, 'W'), std::string(14, 'W')},
        {std::string(300, 'W'), "W"},
        {repeated("👨‍👩‍👧‍👦", 40), "👨‍👩‍👧‍👦"},
        {repeated("🇩🇪", 40), "🇩🇪"},
    };
    Standings standings;
    for (int position = 1; const auto& [name, shown] : names) {
        LeaderboardItemData& row = standings.Users.emplace_back();
        row.Position = position++;
        row.DisplayName = name;
    }
    LeaderboardItemData& me = standings.Users.emplace_back();
    // Follows the seven names above, and goes up with them if one is added.
    me.Position = 8;
    me.ID = PlayerData::Info().ID;
    me.DisplayName = "Ada";
    standings.User = me;
    Node& page = Scene::Root().FindNode("LeaderboardPage");
    page.FindNode("World")->Get<LeaderboardTab>()->Fill(standings, *page.Get<LeaderboardManager>());
    Play("wait 1\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/leaderboard-names");

    const auto labels = page.FindNode("World")->FindNode("Content")->GetAllInChildren<Text>();
    for (int row = 0; const auto& [name, shown] : names) {
        SCOPED_TRACE(row);
        // Rows lie under Content in the order of the standings, so the index of a label's parent
        // among its siblings tells which name it shows.
        const auto label = std::ranges::find_if(labels, [&](const Ref<Text>& text) {
            return text->GetNode().Name() == "NameNormal" && text->GetNode().Parent()->SiblingIndex() == row;
        });
        ASSERT_NE(label, labels.end());
        const Text& text = **label;
        if (!text.GetText().ends_with("…")) {
            EXPECT_EQ(text.GetText(), shown);
        } else {
            const std::string kept = text.GetText().substr(0, text.GetText().size() - std::string_view("…").size());
            EXPECT_GE(kept.size(), 3 * shown.size());
            // The division rounds down, so a cut inside a unit is found. A flag takes 8 bytes: 28
            // bytes kept would give 3 flags, or 24 bytes, and the texts would differ.
            EXPECT_EQ(kept, repeated(shown, static_cast<int>(kept.size() / shown.size())));
        }
        TextStyle smallest = text.Style();
        smallest.Size = smallest.MinSize;
        EXPECT_LE(TextLayout::Measure(text.GetText(), smallest).X, text.GetNode().Size().X);
        ++row;
    }
}

/// Each popup that the game can show bare: those with a close button answer Escape through it once, as a tap would, and
/// those without stay until they are answered.
TEST_F(PlayerPagesTest, EscapeClosesEachPopupAsItsCloseButtonWould) {
    Launch();
    // Static because the subscribed lambdas stay on the buttons after this function has returned,
    // when a captured local would be gone.
    static int clicks = 0;
    // It shows only what it is given, and the back key's play script opens it.
    const std::string needsMessage = "InboxItemDetailsPopup";
    std::vector<std::string> deaf;
    std::vector<std::string> closedWithoutButton;
    int closed = 0;
    // Popups are inactive until they are shown, so a search without Inactive::Include would pass
    // them over.
    for (const Ref<BasePopup>& popup : Scene::Root().GetAllInChildren<BasePopup>(Inactive::Include)) {
        if (popup->GetName() == needsMessage)
            continue;
        popup->Show();
        Play("wait 1");
        // Escape is meant for the topmost popup; with another one above it, the rounds below would
        // test the wrong one.
        ASSERT_EQ(PopupService::Topmost(), popup) << popup->GetName();
        const Ref<UIButton> close = popup->CloseButton();
        const bool hasClose = close && close->GetNode().IsActiveInHierarchy();
        if (hasClose) {
            close->Click.Subscribe([] { ++clicks; });
            clicks = 0;
        }
        Play("key escape\nwait 1");
        // Exactly one click is right: none means that Escape missed the button, and two that it
        // closed the popup twice.
        if (hasClose && clicks != 1)
            deaf.push_back(popup->GetName());
        if (!hasClose && !popup->Visible())
            closedWithoutButton.push_back(popup->GetName());
        closed += hasClose;
        // Clears away the popups without a close button too, so that the next one is on top by
        // itself.
        popup->Hide(true);
        Play("wait 0.5");
    }
    EXPECT_THAT(deaf, testing::IsEmpty());
    EXPECT_THAT(closedWithoutButton, testing::IsEmpty());
    // Keeps the empty lists above from passing merely because hardly any popup was found.
    EXPECT_GE(closed, 20);
}

TEST_F(PlayerPagesTest, TheBookFollowsDiscoveries) {
    Launch();
    OpenPage("Book");
    Play("expect tree all " VELMORA_PLAY_SCRIPTS "/trees/book\ntap BookPage/Event\nwait 0.5");
    const std::string count = "EventContent/BookContentItem/Description";
    // The count comes from the catalogue's pictures, not from the records that the page reads it from.
    const Json chains = JsonText::Parse(Assets::ReadText("catalogues/ItemVisuals.json"));
    // The projection compares the Name of each row, so the iterator found points to the whole row
    // with its Sprites.
    const auto chain = std::ranges::find(chains, Json("SootwickCrackers"), [](const Json& row) { return row["Name"]; });
    ASSERT_NE(chain, chains.end());
    const std::string levels = std::to_string((*chain)["Sprites"].size());
    Play("expect text " + count + " 0/" + levels);
    // Three records raise the count to 1: the second repeats the first, and the last belongs to no
    // chain of the catalogue.
    for (const char* chain : {"SootwickCrackers", "SootwickCrackers", "Unlisted"})
        PlayerData::Collection().Add({chain, 1});
    Play("wait 0.1\nexpect text " + count + " 1/" + levels + "\nexpect visible EventContent/ItemInfoCell#2/Icon");
}

TEST_F(PlayerPagesTest, TheSettingsStoreChoicesAndLeadToHelp) {
    Launch();
    OpenPage("Settings");
    Play("expect tree all " VELMORA_PLAY_SCRIPTS "/trees/settings\nexpect hidden AdminButton\ntap SettingsPage/MusicButton\ntap CopyButton\ntap HelpButton\n"
         "expect opened mailto:support@velmora.example?subject=Velmora%20%5BSupport%5D&body=%0A");
    EXPECT_TRUE(PlayerData::Settings().MuteMaster());
    EXPECT_EQ(Device::Clipboard(), PlayerData::Info().ID);

    // No button stands for this language, so the popup has to open with none of them switched on.
    PlayerData::Settings().SetLanguage("xx");
    Play("tap LanguageButton\nwait 1");
    for (const auto& button : PopupService::GetPopup<LanguagePopup>()->GetNode().GetAllInChildren<SwitchButton>())
        EXPECT_FALSE(button->IsOn());
    // The second tap on de must leave it chosen, not switch it off.
    Play("tap LanguagePopup/fr\ntap LanguagePopup/de\ntap LanguagePopup/de\nwait 0.5\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/language\n"
         "tap LanguagePopup/CloseButton\nwait 1\ntap NotificationsButton\nwait 1\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/notifications");
    EXPECT_EQ(PlayerData::Settings().Language(), "de");

    Show<ContactUsPopup>();
    // Nine characters are too few: the count stays at 1, from the HelpButton tapped earlier. The 0
    // typed next is added to them, and ten are enough to send.
    Play("tap ContactUsPopup/Input\ntype 123456789\ntap SendButton");
    EXPECT_EQ(Device::OpenedAddresses().size(), 1u);
    Play("tap ContactUsPopup/Input\ntype 0\ntap SendButton");
    EXPECT_EQ(Device::OpenedAddresses().size(), 2u);
}

TEST_F(PlayerPagesTest, AnAddressThatNothingOpensIsShownToBeCopied) {
    Launch();
    OpenPage("Settings");
    Play("opener off\ntap HelpButton\nuntil AddressPopup/CopyButton\nexpect opened mailto:support@velmora.example?\n"
         "expect text AddressPopup/Address support@velmora.example\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/address-mail\ntap AddressPopup/CopyButton");
    // What is copied is the bare address, without the scheme and the subject that the opened link
    // carries.
    EXPECT_EQ(Device::Clipboard(), "support@velmora.example");

    // A web address is shown whole, unlike the mail address. With the opener on again, the same
    // button has to open it without the popup.
    Play("key escape\nexpect hidden AddressPopup 1\ntap OtherButton\nuntil PrivacyButton\ntap PrivacyButton\n"
         "until AddressPopup/CopyButton\nexpect text AddressPopup/Address https://velmora.example/privacy\n"
         "expect tree all " VELMORA_PLAY_SCRIPTS "/trees/address-web\ntap AddressPopup/CloseButton\nexpect hidden AddressPopup 1\n"
         "opener on\ntap PrivacyButton\nwait 1\nexpect hidden AddressPopup\nexpect opened https://velmora.example/privacy");
}

/// The keys that the store's file holds.
std::vector<std::string> StoredKeys(const std::filesystem::path& file) {
    std::vector<std::string> keys;
    // SQLiteCpp opens read-only unless told otherwise, so looking at the store cannot change it,
    // and a missing file throws instead of being created.
    SQLite::Database store(file.string());
    for (SQLite::Statement rows(store, "SELECT key FROM prefs"); rows.executeStep();)
        keys.push_back(rows.getColumn(0).getString());
    return keys;
}

TEST_F(PlayerPagesTest, AResetKeepsEverythingIfItFailsAndNothingIfItSucceeds) {
    // The data folder is named here so that the test can find prefs.db in it after the quit.
    Launch({}, Folder.Path / "data");
    const int fresh = Diamonds();
    PlayerData::Currencies().Diamond.Add(500);
    OpenPage("Settings");
    const std::string reset = "until ResetButton\ntap ResetButton\nuntil OkButton\ntap OkButton\nwait 2\n";
    // The first reset meets a failing call and has to leave the 500 added diamonds alone. The same
    // steps are run again below without the fault.
    Play("wait 12\ntap OtherButton\nuntil PrivacyButton\ntap PrivacyButton\nexpect opened https://\nfail Reset 1\n" +
         reset + "expect text DialoguePopup/Title Not reset\ntap OkButton");
    EXPECT_EQ(Diamonds(), fresh + 500);

    // The game goes on running for 70 seconds behind the dialog, long enough for it to try to save
    // again after the wipe.
    Play(reset + "wait 70\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/reset\ntap OkButton\nexpect quit");
    // What the game did after the wipe must not bring the old game back at the next start.
    EXPECT_THAT(StoredKeys(Folder.Path / "data/prefs.db"), testing::IsEmpty());
    Play("restart");
    Drive::Script::FromFile(Scripts / "start.inc").Run(*Game);
    EXPECT_EQ(Diamonds(), fresh);
    EXPECT_FALSE(GameMode::Current()->GetBoard().GetItems().empty());
    // The backend holds no save after a wipe, so there is nothing that the game was restored from.
    EXPECT_FALSE(Engine::Preferences::HasKey("RestoredSave"));
}

TEST_F(PlayerPagesTest, ARatingLeadsToTheStore) {
    Launch();
    const auto popup = Show<RateUsPopup>();
    int vote = 0;
    popup->Submited.Subscribe([&](RateUsPopup& sender) { vote = sender.Rate(); });
    // The first tap on SubmitButton comes without a star and must leave the popup open. Of the
    // stars the last tap counts, so the fifth goes dark and the vote is 4.
    Play("tap SubmitButton\ntap RatingItem#5\ntap RatingItem#4\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/rate-us\nexpect hidden RatingItem#5/Lit\n"
         "tap SubmitButton\nwait 1\nexpect opened https://velmora.example/store\nexpect hidden RateUsPopup");
    EXPECT_EQ(vote, 4);
    // Showing the popup again starts from no stars, not from the last vote.
    EXPECT_EQ(Show<RateUsPopup>()->Rate(), 0);
}

TEST_F(PlayerPagesTest, AnAdministratorGrantsWithinBoundsAndLogsNoSecret) {
    Launch("account tag Admin");
    OpenPage("Settings");
    Play("tap AdminButton\nwait 1\ntap AdminPopup/Energy/AddButton\n"
         "tap AdminPopup/Diamond/Input\ntype 2147483647\ntap AdminPopup/Diamond/AddButton\nwait 3");
    EXPECT_EQ(PlayerData::Currencies().Energy.Value(), 0);
    // Adding 2147483647 to what the player has must stop at INT_MAX instead of overflowing.
    EXPECT_EQ(Diamonds(), INT_MAX);

    MergeItemInput& picker = PopupService::GetPopup<AdminPopup>()->GetNode().GetInChildren<MergeItemInput>();
    // An unlisted product is turned down with false, while a listed one sets the picker, whose
    // order is then the 2 of the product.
    EXPECT_FALSE(picker.Selected(Product("Unlisted", 0)));
    EXPECT_TRUE(picker.Selected(Product("Eggs", 2)));
    EXPECT_EQ(picker.Order(), 2);
    Play("tap AdminPopup/Items/AddButton\nwait 3\nexpect tree all " VELMORA_PLAY_SCRIPTS "/trees/admin\ntap WriteConsoleButton\ntap ConsoleButton\nwait 1\n"
         "expect tree all " VELMORA_PLAY_SCRIPTS "/trees/console");

    const std::string secret = CacheSystem::Read<PlayerPrefsData>()->DeviceID;
    // Every text contains the empty string, so without an identifier the check below could not
    // tell anything.
    ASSERT_FALSE(secret.empty());
    // The dump has to name the record and leave out its device identifier; looking for the name
    // shows that the record was not simply skipped.
    EXPECT_THAT(AdminPopup::DumpRecords(), testing::AllOf(HasSubstr("PlayerPrefsData"), Not(HasSubstr(secret))));
}

} // namespace
} // namespace Korvel::Merge
