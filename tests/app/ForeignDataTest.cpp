/*
 * Runs a whole game against a backend file in a temporary folder and checks that odd or oversized
 * data from outside neither breaks the screens nor loses rewards. A test launches the game, writes
 * rows straight into the backend's database, and lets the game read them at its next poll or its
 * next start. It then compares the parsed message list, the texts on screen, the money paid and
 * what the device stores. The leaderboard test is apart from this: it hands its standings straight
 * to the tab. The player's data and the popups are reached through static services, so they are
 * there only once the game has been launched.
 */
#include <optional>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "TemporaryFolder.h"
#include "data/counters/CurrencyData.h"
#include "data/inbox/PlayerMessages.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "ui/player/inbox/InboxItem.h"
#include "ui/player/inbox/InboxPopup.h"
#include "ui/screens/leaderboard/LeaderboardManager.h"
#include "ui/screens/leaderboard/LeaderboardTab.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {
namespace {

/// What other players and the backend's operator send the game: the inbox's messages and the leaderboard's names.
class ForeignDataTest : public testing::Test {
protected:
    // May be called more than once in a test: the old driver is destroyed before the new one is
    // made, while the folder and its backend.db stay, so a second launch meets the rows that the
    // first left behind.
    void Launch(bool backendThread = false) {
        Game.reset();
        Options options{.TablesDirectories = {Scripts / "tables/quiet"}, .BackendThread = backendThread};
        options.BackendFile = Folder.Path / "backend.db";
        Game.emplace(options);
        Game->Launch();
        Play("set pref IntroCompleted 1");
        GoHome();
    }
    /// The same device again, as the player opens the game after closing it.
    void Relaunch() {
        // Keeps the same driver instead of making a new one, and so does not set IntroCompleted
        // again. The tests call Quit and store their messages before this, which makes the start,
        // not a later poll, the first to read them.
        Game->Launch();
        GoHome();
    }
    void GoHome() {
        for (const char* script : {"no-offers.inc", "home.inc"})
            Drive::Script::FromFile(Scripts / script).Run(*Game);
    }
    // Game must hold a driver by now, so Launch comes first in each test.
    void Play(const std::string& script) { Drive::Script::FromText(script).Run(*Game); }

    /// Puts these messages in place of the player's, as the backend's file holds them, under keys of their own.
    void StoreMessages(const std::vector<std::pair<std::string, nlohmann::json>>& messages,
                       const std::string& account = PlayerData::Info().ID) {
        // Opened without the create flag, so this throws if the game has not yet made the file.
        // The default account is looked up at each call; a test that quits the game first takes
        // the ID beforehand and passes it in.
        SQLite::Database backend((Folder.Path / "backend.db").string(), SQLite::OPEN_READWRITE);
        // The delete and the inserts become visible together at the commit, so a poll that falls
        // in between cannot read an empty or half-filled inbox. It also makes 20,000 inserts one
        // write instead of 20,000. An exception before the commit rolls everything back.
        SQLite::Transaction transaction(backend);
        // Clears the messages of all accounts, not just the given one. An empty list therefore
        // leaves the shelf empty.
        backend.exec("DELETE FROM entries WHERE shelf = 'messages'");
        SQLite::Statement insert(backend,
                                 "INSERT INTO entries(account, shelf, key, value) VALUES(?, 'messages', ?, ?)");
        for (const auto& [key, message] : messages) {
            // The defaults of an unread, unclaimed message without rewards. There is no ID among
            // them, so each caller gives one, and the title falls back to the key, which may
            // differ from the ID.
            nlohmann::json whole{{"IsRead", false},
                                 {"IsClaimed", false},
                                 {"Title", key},
                                 {"Body", ""},
                                 {"Expiration", "2099-01-01T00:00:00Z"},
                                 {"Rewards", nlohmann::json::array()},
                                 {"Rule", {{"Type", 0}}}};
            // Replaces whole top-level fields and does not merge inside them: a given Rewards
            // array takes the place of the empty one.
            whole.update(message);
            insert.bind(1, account);
            insert.bind(2, key);
            insert.bind(3, whole.dump());
            insert.exec();
            // A statement that has been run must be reset before it can be bound again for the
            // next message.
            insert.reset();
        }
        transaction.commit();
    }

    /// The messages whose rows the inbox has once its list has been scrolled from 1 at the top to 0 at the bottom.
    std::vector<std::string> RowsScrolledTo(float position) {
        const Ref<Node> scroll = PopupService::GetPopup<InboxPopup>()->GetNode().FindNode("Scroll");
        scroll->Get<ScrollView>()->SetVerticalPosition(position);
        // The list needs frames to run before its rows stand where the new position puts them.
        Play("wait 0.5");
        std::vector<std::string> shown;
        for (const Ref<InboxItem>& row : scroll->GetAllInChildren<InboxItem>()) {
            // Rows that are inactive or lie outside the scroll's bounds are left out. A row that
            // is partly inside counts as shown.
            if (row->GetNode().IsActiveInHierarchy() && row->GetNode().Bounds().Overlaps(scroll->Bounds()))
                shown.push_back(row->Message()->ID);
        }
        return shown;
    }

    static int Money() { return PlayerData::Currencies().Money.Value(); }

    const std::filesystem::path Scripts = VELMORA_PLAY_SCRIPTS;
    // Declared before Game so that it is destroyed after it: the game is gone before the folder
    // that holds its backend.db.
    TemporaryFolder Folder;
    std::optional<Drive::Driver> Game;
};

TEST_F(ForeignDataTest, AnInboxOfTensOfThousandsShowsRowsFromItsFirstMessageToItsLast) {
    Launch();
    for (const int count : {5'000, 20'000}) {
        std::vector<std::pair<std::string, nlohmann::json>> gifts;
        for (int gift = 0; gift < count; ++gift) {
            const std::string id = fmt::format("Gift{}", gift);
            gifts.emplace_back(id, nlohmann::json{{"ID", id}});
        }
        StoreMessages(gifts);
        // Longer than the wait until the next poll, which brings the stored messages into the
        // running game.
        Play("wait 61");
        ASSERT_EQ(PlayerData::Messages().Count(), count);

        PopupService::GetPopup<InboxPopup>()->Show();
        Play("wait 1\nexpect hidden InboxPopup/EmptyInbox");
        EXPECT_THAT(RowsScrolledTo(1), testing::ElementsAre("Gift0", "Gift1", "Gift2", "Gift3"));
        // Halfway down, the middle message must be among the rows, Gift2500 of 5,000. Its
        // neighbours are left open.
        EXPECT_THAT(RowsScrolledTo(0.5f), testing::Contains(fmt::format("Gift{}", count / 2)));
        // Exactly four rows again, the last of them the last message: Gift4999, then Gift19999.
        EXPECT_THAT(RowsScrolledTo(0),
                    testing::ElementsAre(testing::_, testing::_, testing::_, fmt::format("Gift{}", count - 1)));
        Play("tap InboxPopup/CloseButton\nwait 1");
    }

    // Once they are gone, the inbox says that there is no post, and has nothing to claim.
    StoreMessages({});
    Play("wait 61");
    const auto popup = PopupService::GetPopup<InboxPopup>();
    popup->Show();
    Play("wait 1\nexpect visible InboxPopup/EmptyInbox\nexpect hidden InboxPopup/Scroll");
    EXPECT_FALSE(popup->GetNode().FindNode("ReadAllButton")->Get<UIButton>()->Interactable());
}

/// Opens a message as a tap on its row does, and taps its collect button.
void Collect(Drive::Driver& game, const std::string& id) {
    // Raises the popup's own event instead of tapping, so a message need not be scrolled into
    // view. The first row stands in for the message's own, and at(0) throws if the inbox has no
    // rows, so the popup must be shown first.
    const auto popup = PopupService::GetPopup<InboxPopup>();
    const auto& messages = PlayerData::Messages().Get();
    // Finds the first match, so of two messages that share an ID only the first is opened.
    const auto message = std::ranges::find(messages, id, &MessageData::ID);
    // A failure here returns from this helper only; the calling test goes on.
    ASSERT_NE(message, messages.end()) << id;
    popup->Readed.Raise(*popup->GetNode().GetAllInChildren<InboxItem>().at(0), *message);
    Drive::Script::FromText("until InboxItemDetailsPopup/CloseButton\ntap CollectButton\nwait 2\n"
                            "tap InboxItemDetailsPopup/CloseButton\nwait 1")
        .Run(game);
}

/// The messages that are claimed, by the list that the backend gives at the next poll.
std::vector<std::string> ClaimedAtTheBackend(Drive::Driver& game) {
    // Waits for a fresh poll, so that a claim counts only if the backend kept it, not merely
    // because the game marked its own copy.
    Drive::Script::FromText("wait 61").Run(game);
    std::vector<std::string> claimed;
    for (const auto& message : PlayerData::Messages().Get()) {
        if (message->IsClaimed())
            claimed.push_back(message->ID);
    }
    return claimed;
}

TEST_F(ForeignDataTest, AnEventsCurrencyBesideOtherRewardsLetsThemBePaidAndAloneIsNeverClaimed) {
    Launch();
    // 50 coins beside 10 of an event's currency. The third message below holds the second reward
    // alone.
    const nlohmann::json both = nlohmann::json::parse(R"([{"Type":0,"A":50},{"Type":5,"A":10,"CuT":"Crackers"}])");
    StoreMessages({{"collected", {{"ID", "collected"}, {"Rewards", both}}},
                   {"all", {{"ID", "all"}, {"Rewards", both}}},
                   {"crackers", {{"ID", "crackers"}, {"Rewards", {both[1]}}}}});
    Play("wait 61");
    ASSERT_EQ(PlayerData::Messages().Count(), 3);
    const int money = Money();

    PopupService::GetPopup<InboxPopup>()->Show();
    Play("wait 1");
    for (const char* id : {"collected", "crackers"})
        Collect(*Game, id);
    // The 50 come from "collected"; opening "crackers" and tapping its button adds nothing.
    EXPECT_EQ(Money(), money + 50);
    Play("tap ReadAllButton\nwait 3");
    // Claiming all pays the 50 of "all" as well. "crackers" pays nothing here either, and does not
    // stop the others.
    EXPECT_EQ(Money(), money + 100);
    EXPECT_THAT(ClaimedAtTheBackend(*Game), testing::UnorderedElementsAre("collected", "all"));
}

TEST_F(ForeignDataTest, AMessageThatCannotBeClaimedIsShownAndCostsNoOtherItsReward) {
    Launch();
    const nlohmann::json coins = nlohmann::json::parse(R"([{"Type":0,"A":7}])");
    // Two messages of one ID, as a backend's file may hold them under two keys, and two whose amount is no number.
    StoreMessages(
        {{"null", {{"ID", "null"}, {"Rewards", nlohmann::json::parse(R"([{"Type":0,"A":null}])")}}},
         {"nulls", {{"ID", "nulls"}, {"Rewards", nlohmann::json::parse(R"([{"Type":2,"a":null},{"Type":0,"A":5}])")}}},
         {"shared-1", {{"ID", "shared"}, {"Rewards", coins}}},
         {"shared-2", {{"ID", "shared"}, {"Rewards", coins}}},
         {"good", {{"ID", "good"}, {"Rewards", nlohmann::json::parse(R"([{"Type":0,"A":100}])")}}}});
    Play("wait 61");
    std::vector<std::string> listed;
    for (const auto& message : PlayerData::Messages().Get()) {
        listed.push_back(message->ID);
        // One bad reward bars the whole message: "nulls" also holds a sound 5 coins and is still
        // not allowed. Both messages with the shared ID are barred, not just the second.
        EXPECT_EQ(message->IsAllowed(), message->ID == "good") << message->ID;
    }
    EXPECT_THAT(listed, testing::UnorderedElementsAre("null", "nulls", "shared", "shared", "good"));
    const int money = Money();

    PopupService::GetPopup<InboxPopup>()->Show();
    Play("wait 1");
    for (const char* id : {"null", "nulls", "shared"})
        Collect(*Game, id);
    Play("tap ReadAllButton\nwait 3");
    // Only the 100 of "good" are paid. The 5 in "nulls" and the 7 in each "shared" message would
    // show here as a larger sum.
    EXPECT_EQ(Money(), money + 100);
    EXPECT_THAT(ClaimedAtTheBackend(*Game), testing::ElementsAre("good"));

    // Nothing is owed at the next start, and nothing is paid twice.
    Play("restart\nwait 10");
    EXPECT_EQ(Money(), money + 100);
    EXPECT_THAT(ClaimedAtTheBackend(*Game), testing::ElementsAre("good"));
}

TEST_F(ForeignDataTest, AMessageKeptUnderAnotherKeyThanItsIDIsClaimedByItsIDAndCostsNoOtherItsReward) {
    Launch();
    const nlohmann::json coins = nlohmann::json::parse(R"([{"Type":0,"A":7}])");
    StoreMessages({{"old-key", {{"ID", "collected"}, {"Rewards", coins}}},
                   {"older-key", {{"ID", "all"}, {"Rewards", coins}}},
                   {"good", {{"ID", "good"}, {"Rewards", nlohmann::json::parse(R"([{"Type":0,"A":100}])")}}}});
    Play("wait 61");
    const int money = Money();

    PopupService::GetPopup<InboxPopup>()->Show();
    Play("wait 1");
    Collect(*Game, "collected");
    EXPECT_EQ(Money(), money + 7);
    Play("tap ReadAllButton\nwait 3");
    // The 7 already collected, 7 more for "all" and 100 for "good" make 114.
    EXPECT_EQ(Money(), money + 114);
    EXPECT_THAT(ClaimedAtTheBackend(*Game), testing::UnorderedElementsAre("collected", "all", "good"));

    // Each stays under its own key: nothing is listed twice, owed at the next start, or paid again.
    Play("restart\nwait 10");
    EXPECT_EQ(Money(), money + 114);
    EXPECT_THAT(ClaimedAtTheBackend(*Game), testing::UnorderedElementsAre("collected", "all", "good"));
    // A claim written under the ID instead of the stored key would add a second entry and raise
    // this count.
    EXPECT_EQ(PlayerData::Messages().Count(), 3);
}

/// In a window the backend's thread reads the start's answer, and the inbox's list in it, so that the frame does not:
/// the start takes what was read there, and the inbox and what the device stores of it are what the driver's start
/// reads in the frame.
TEST_F(ForeignDataTest, AnInboxReadOnTheBackendsThreadIsTheOneThatTheFrameReads) {
    std::vector<std::string> inboxes;
    for (const bool backendThread : {false, true}) {
        Launch(backendThread);
        // Taken while the game runs and again in each pass, since each launch makes a new driver.
        const std::string account = PlayerData::Info().ID;
        Game->Quit();
        // One title far longer than a label shows, one expiration that is no date, and one
        // ordinary message whose title defaults to its key.
        StoreMessages({{"Long", {{"ID", "Long"}, {"Title", std::string(17'000, 'W')}}},
                       {"Undated", {{"ID", "Undated"}, {"Expiration", "soon"}}},
                       {"Plain", {{"ID", "Plain"}, {"Rewards", {{{"Type", 0}, {"A", 5}}}}}}},
                      account);
        Relaunch();
        std::string inbox;
        for (const auto& message : PlayerData::Messages().Get())
            inbox += fmt::format("{} {} {}\n", message->ID, message->Title.size(), message->IsAllowed());
        // Beyond the parsed list, the text that the list keeps and the text in the preferences
        // must match too, since both are made from the same reading.
        inbox += PlayerData::Messages().KeptText() + "\n" + Preferences::GetString(PlayerPrefsKey::PFMessages);
        inboxes.push_back(inbox);
    }
    // Pins down one expected line, five letters of title and allowed, so that two equally empty
    // inboxes cannot pass the comparison below.
    EXPECT_THAT(inboxes[0], testing::HasSubstr("Plain 5 true\n"));
    // The space after the ID matches the lines built above, so this says that the undated message
    // is not in the list.
    EXPECT_THAT(inboxes[0], testing::Not(testing::HasSubstr("Undated ")));
    EXPECT_EQ(inboxes[1], inboxes[0]);
}

TEST_F(ForeignDataTest, ATitleOrBodyOfMegabytesIsKeptAndStoredOnlyAsFarAsItsLabelsShowIt) {
    Launch();
    std::string lines;
    // The shift binds before the comparison, so lines are added until there are at least
    // 10,485,760 bytes. Each starts with an invisible zero-width space, which the labels must cope
    // with.
    for (int line = 0; lines.size() < 10 << 20; ++line)
        lines += fmt::format("\u200BLine {} of a letter that goes on and on\n", line);
    const std::string title = "\uFEFFA gift of many words " + std::string(10 << 20, 'W');
    // The same, longer than the labels show and short enough to be kept whole.
    const std::size_t shown = 8 << 10;
    // Sent while the game is closed, for the start to read.
    const std::string account = PlayerData::Info().ID;
    Game->Quit();
    // "Short" gets the first 8,192 bytes of the title, and the body up to the last line break at
    // or before that offset, so neither cut splits a character of several bytes.
    StoreMessages(
        {{"Long", {{"ID", "Long"}, {"Title", title}, {"Body", lines}}},
         {"Short",
          {{"ID", "Short"}, {"Title", title.substr(0, shown)}, {"Body", lines.substr(0, lines.rfind('\n', shown))}}}},
        account);
    Relaunch();

    const auto& messages = PlayerData::Messages().Get();
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& message : messages) {
        // Counts bytes of title and body together, where more than 20 million were sent.
        EXPECT_LT(message->Title.size() + message->Body.size(), 40'000u) << message->ID;
        EXPECT_THAT(message->Title, testing::StartsWith("\uFEFFA gift of many words WWW"));
        EXPECT_THAT(message->Body, testing::StartsWith("\u200BLine 0 of a letter"));
        if (message->ID == "Short") {
            // The limit must not touch a text that is below it.
            EXPECT_EQ(message->Title, title.substr(0, shown));
        }
    }
    // What the device keeps reads as the list.
    const std::string stored = Preferences::GetString(PlayerPrefsKey::PFMessages);
    EXPECT_LT(stored.size(), 100'000u);
    // Reads the stored text back with the game's own parser. The comparison goes by index, so the
    // order must survive as well.
    const MessageList read = PlayerMessages::Parse(stored);
    ASSERT_EQ(read.size(), 2u);
    for (std::size_t index = 0; index < read.size(); ++index) {
        EXPECT_EQ(read[index]->ID, messages[index]->ID);
        EXPECT_EQ(read[index]->Title, messages[index]->Title);
        EXPECT_EQ(read[index]->Body, messages[index]->Body);
    }

    // The row and the message show what they show of the whole texts.
    const auto popup = PopupService::GetPopup<InboxPopup>();
    popup->Show();
    Play("wait 1");
    std::map<std::string, std::vector<std::string>> texts;
    for (const Ref<InboxItem>& row : popup->GetNode().GetAllInChildren<InboxItem>()) {
        // Inactive rows would add texts that are not on screen and upset the positions used below.
        if (!row->GetNode().IsActiveInHierarchy())
            continue;
        const std::string id = row->Message()->ID;
        // Each message collects three texts in this order: the row's header at 0, then the opened
        // message's header at 1 and its description at 2.
        texts[id].push_back(row->GetNode().FindNode("HeaderText")->Get<Text>()->GetText());
        popup->Readed.Raise(*row, row->Message());
        Play("until InboxItemDetailsPopup/CloseButton\nwait 1");
        const Ref<Node> details = Scene::Root().FindNode("InboxItemDetailsPopup");
        for (const char* label : {"HeaderText", "DescriptionText"})
            texts[id].push_back(details->FindNode(label)->Get<Text>()->GetText());
        Play("tap InboxItemDetailsPopup/CloseButton\nwait 1");
    }
    ASSERT_EQ(texts.size(), 2u);
    // The shortened text must look the same as one that was kept whole, in all three labels.
    EXPECT_EQ(texts["Long"], texts["Short"]);
    // The pattern must match the whole text, so the invisible mark at the front is gone and the
    // label ends in an ellipsis.
    EXPECT_THAT(texts["Long"].at(0), testing::MatchesRegex("A gift of many words W+…"));
    EXPECT_THAT(texts["Long"].at(2), testing::HasSubstr("Line 0 of a letter"));
    EXPECT_THAT(texts["Long"].at(2), testing::EndsWith("…"));
}

TEST_F(ForeignDataTest, ANameOfAMegabyteIsReadOnlyAsFarAsItsRowShowsIt) {
    Launch();
    // Gives the player the name Ada, which the second row is checked against at the end.
    Play("tap LeaderboardHeader\nwait 1.5\nuntil EditProfilePopup/Name\ntap EditProfilePopup/Name\nkey backspace 14\n"
         "type Ada\ntap AvatarListItem#1\ntap SaveButton\nwait 1.5");
    Standings standings;
    LeaderboardItemData& rival = standings.Users.emplace_back();
    rival.Position = 1;
    // An invisible mark and then 1,048,576 letters.
    rival.DisplayName = "\uFEFF" + std::string(1 << 20, 'W');
    LeaderboardItemData& me = standings.Users.emplace_back();
    me.Position = 2;
    // The player's own ID, on the entry whose name is looked for in the NameMe label below.
    me.ID = PlayerData::Info().ID;
    me.DisplayName = "\uFEFFAda";
    standings.User = me;
    Node& page = Scene::Root().FindNode("LeaderboardPage");
    // Fills the tab directly, so no backend answer is involved.
    page.FindNode("World")->Get<LeaderboardTab>()->Fill(standings, *page.Get<LeaderboardManager>());
    Play("wait 1");

    const std::string& name =
        page.FindNode("World")->FindNode("LeaderboardItem")->FindNode("NameNormal")->Get<Text>()->GetText();
    // Stops here if the name was not shortened, before a megabyte is matched against a pattern and
    // printed.
    ASSERT_LT(name.size(), 200u);
    EXPECT_THAT(name, testing::MatchesRegex("W+…"));
    // The short name is shown whole, with its invisible mark removed.
    Play("expect text World/LeaderboardItem#2/NameMe Ada");
}

} // namespace
} // namespace Korvel::Merge
