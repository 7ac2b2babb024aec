#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "TemporaryFolder.h"
#include "backend/Documents.h"
#include "backend/EmbeddedBackend.h"
#include "backend/Inbox.h"
#include "backend/Operator.h"
#include "backend/Profile.h"
#include "backend/Store.h"
#include "backend/standins/LocalStore.h"
#include "engine/core/Assets.h"
#include "engine/core/Frame.h"
#include "engine/core/LogHook.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataFolder.h"

namespace Korvel::Backend {
namespace {

using testing::ElementsAre;

const Json Refused = "refused";

class Server : public testing::Test {
protected:
    Server() { SignIn("phone"); }

    SignInResult SignIn(const std::string& device) {
        SignInResult result;
        Client.SignIn({device, true}, [&](const auto&, const SignInResult& got) { result = got; });
        App.Step();
        return result;
    }

    /// The function's result, Refused if it threw, or the code of the failure.
    Json Call(const std::string& name, const Json& parameters = Json::object()) {
        Json result = "unanswered";
        Client.ExecuteFunction({name, parameters.dump()}, [&](const auto& failure, const FunctionResult& got) {
            result = failure            ? Json(failure->Code)
                     : got.StackTrace   ? Refused
                     : got.Text.empty() ? Json()
                                        : Json::parse(got.Text);
        });
        App.Step();
        return result;
    }

    Json Save(const Json& records) {
        Json texts = Json::object();
        for (const auto& [key, value] : records.items())
            texts[key] = value.dump();
        return Call("SaveUserData", {{"Data", texts.dump()}});
    }

    Json Event(const char* name) { return Call("GetEventsAndMessages")["Events"][name]; }
    Json Messages() { return Json::parse(Call("GetMessages").get<std::string>()); }

    Application App;
    std::shared_ptr<Faults> Orders = std::make_shared<Faults>();
    EmbeddedBackend Client{{.Faults = Orders}};
    Operator Desk{Client, "phone"};
};

TEST_F(Server, AnswersOnALaterFrameInOrderWhateverGoesWrong) {
    Orders->Delay("GetMessages", 1);
    Orders->Fail("UpdateAvatarUrl", {.Code = 7});
    std::vector<int> codes;
    const auto note = [&](const IBackendClient::Failure& failure, const auto&...) {
        codes.push_back(failure ? failure->Code : -1);
    };
    Client.ExecuteFunction({"GetMessages"}, note);
    Client.UpdateAvatarUrl("1", note);
    Client.UpdateAvatarUrl("2", note);
    Client.ExecuteFunction({"Unknown"}, note);
    App.Run(0.9);
    EXPECT_TRUE(codes.empty());
    App.Run(1);
    EXPECT_THAT(codes, ElementsAre(-1, 7, -1, BackendError::InvalidRequest));

    Device::SetOnline(false);
    EXPECT_EQ(Call("GetPlayerProfile"), BackendError::Unreachable);
    Device::SetOnline(true);
    EXPECT_EQ(Call("GetPlayerProfile")["Avatar"], "2");
    Desk.Ban();
    EXPECT_EQ(Call("GetPlayerProfile"), 1002);
}

TEST_F(Server, OnlySavesResetsAndDataEditsRaiseTheVersion) {
    const SignInResult first = SignIn("tablet");
    EXPECT_TRUE(first.NewlyCreated);
    Call("ClaimMessage", {{"ID", "Welcome"}});
    Call("ClaimEvents", {{"Events", "{}"}});
    Call("ResetInitial");
    Client.UpdateDisplayName("Ada", {});
    Operator(Client, "tablet").Tag("Admin");
    const SignInResult second = SignIn("tablet");
    EXPECT_FALSE(second.NewlyCreated);
    EXPECT_EQ(second.PreviousSignInTime, first.SignInTime);
    EXPECT_EQ(second.DataVersion, first.DataVersion);

    EXPECT_EQ(Save({{"Earned", Json::array()}})["DataVersion"], first.DataVersion + 1);
    Call("Reset");
    Operator(Client, "tablet").SetData("Earned", "[]");
    EXPECT_EQ(SignIn("tablet").DataVersion, first.DataVersion + 3);
}

TEST_F(Server, AnAccountReadsAsNewKeyByKeyAndEachKeyHasItsForm) {
    const Json fresh = Call("GetAccountDetails");
    EXPECT_EQ(fresh["Statistics"].dump(), R"({"Level":1})");
    EXPECT_EQ(fresh["Map"]["Quests"].dump(), "[0]");
    EXPECT_EQ(fresh["Inventory"], "[null,null,null,null]");
    EXPECT_EQ(fresh["Currencies"], Assets::ReadJson("tables/Currencies.json"));

    Save({{"Statistics", {{"XP", 5}, {"Map", 1}}}, {"Customers", Json::object()}, {"Store", Json::object()}});
    Save({{"Statistics", {{"XP", 9}}}});
    const Json saved = Call("GetAccountDetails");
    EXPECT_EQ(saved["Statistics"].dump(), R"({"Level":1,"XP":9,"Map":1})");
    EXPECT_EQ(saved["Customers"], "{}");
    EXPECT_EQ(saved["Store"], Json::object());
    EXPECT_EQ(saved["Map"], fresh["Map"]);

    EXPECT_EQ(Save({{"Customers", {{"1", 2}}}, {"Statistics", {{"XP", "many"}}}}), Refused);
    EXPECT_EQ(Call("SaveUserData", {{"Data", "{"}}), Refused);
    EXPECT_EQ(Call("GetAccountDetails"), saved);

    Call("Reset");
    EXPECT_EQ(Call("GetAccountDetails"), fresh);
}

TEST_F(Server, TheShippedTitleDataIsWhatTheBackendServes) {
    const Json served = Call("GetDatas2")["Title"];
    const Json shipped = Assets::ReadJson("Datas.json")["Title"];
    EXPECT_EQ(served.size(), 24u);
    for (const auto& [key, text] : served.items())
        EXPECT_EQ(Json::parse(text.get<std::string>()), Json::parse(shipped.at(key).get<std::string>())) << key;
}

TEST_F(Server, AMessagePaysOnce) {
    Desk.SendMessage(R"({"ID":"Sorry"})");
    Desk.SendMessage(R"({"ID":"News"})");
    EXPECT_EQ(Call("ClaimMessage", {{"ID", "Welcome"}}), Json());
    EXPECT_EQ(Call("ClaimMessage", {{"ID", "Welcome"}}), Refused);
    EXPECT_EQ(Call("ReadAndClaimAllMessages", {{"IDs", Json::array({"Sorry", "Welcome"})}}), Refused);
    EXPECT_EQ(Messages()[0]["IsRead"], true);
    EXPECT_EQ(Messages()[1]["IsClaimed"], false);

    EXPECT_EQ(Call("ReadAndClaimAllMessages", {{"IDs", Json::array()}}), Json());
    EXPECT_EQ(Messages()[2]["IsRead"], true);
    EXPECT_EQ(Messages()[2]["IsClaimed"], false);

    // Expired, a claimed message is listed for a month more, so that a claim which a kill cut short can be judged.
    Time::Skip(15 * 24 * 3600);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0]["ID"], "Welcome");
    EXPECT_EQ(Messages()[0]["IsClaimed"], true);
    EXPECT_EQ(Call("ClaimMessage", {{"ID", "Sorry"}}), Json());
    Time::Skip(31 * 24 * 3600);
    EXPECT_EQ(Call("GetMessages"), "[]");
}

TEST_F(Server, AMessageComesInThePlayersLanguageOrElseInEnglish) {
    Desk.SendMessage(R"({"ID":"News","Title":{"en":"News","ja":"お知らせ"},"Body":{"de":"Neuigkeiten"}})");
    const auto shown = [&](const char* field) {
        std::vector<std::string> texts;
        for (const Json& message : Messages())
            texts.push_back(message[field]);
        return texts;
    };
    EXPECT_THAT(shown("Title"), ElementsAre("Welcome to Velmora!", "News"));

    const std::pair<const char*, std::vector<std::string>> languages[] = {
        {"de", {"Willkommen in Velmora!", "News"}}, {"ja", {"ヴェルモーラへようこそ！", "お知らせ"}}};
    for (const auto& [language, titles] : languages) {
        Client.SetProfileLanguage(language, [](const auto&) {});
        App.Step();
        EXPECT_EQ(shown("Title"), titles) << language;
    }
    EXPECT_EQ(shown("Body")[1], "");
    EXPECT_EQ(Call("GetEventsAndMessages")["Messages"], Call("GetMessages"));
}

TEST_F(Server, AnEventRunKeepsItsProgressAndItsUnpaidTiersUntilTheNextRun) {
    constexpr double Day = 24 * 3600;
    const Json first = Event("CrackerHunt");
    EXPECT_EQ(first["Period"]["Start"], "2026-01-05T00:00:00Z");
    Json data = first["PlayerData"];
    EXPECT_EQ(data["ID"], data["I"]);
    EXPECT_EQ(data["Rws"].dump(), "[-1,-1,-1,-1,-1]");

    data["Rws"] = {1, 0, -1, -1, -1};
    Call("ClaimEvents", {{"Events", Json{{"CrackerHunt", data}}.dump()}});
    data["Rws"][0] = 0;
    data["Progress"] = 15;
    Save({{"Events", {{"CrackerHunt", data}}}});

    Time::Skip(6.25 * Day);
    EXPECT_EQ(Event("CrackerHunt")["Period"], first["Period"]);
    EXPECT_EQ(Event("CrackerHunt")["PlayerData"]["Rws"].dump(), "[1,0,-1,-1,-1]");
    EXPECT_EQ(Event("CoinRush"), Json());

    SignIn("tablet");
    EXPECT_EQ(Event("CrackerHunt")["Period"]["Start"], "2026-01-12T00:00:00Z");

    SignIn("phone");
    Time::Skip(2 * Day);
    EXPECT_NE(Event("CrackerHunt")["PlayerData"]["ID"], data["ID"]);
    EXPECT_EQ(Event("CrackerHunt")["PlayerData"]["Progress"], 0);
    EXPECT_FALSE(Event("VipVisit")["PlayerData"]["Os"].empty());
}

TEST_F(Server, LeaderboardsRankTheRealAccounts) {
    const std::tuple<const char*, const char*, int> players[]{{"a", "TR", 5}, {"b", "US", 9}, {"c", "TR", 5}};
    for (const auto& [name, country, experience] : players) {
        Device::Configure({.Country = country});
        SignIn(name);
        Client.UpdateDisplayName(name, {});
        Save({{"Statistics", {{"XP", experience}}}});
    }
    const auto board = [&](const char* function, const char* name, int start, int max) {
        std::string rows;
        for (const Json& row : Call(function, {{"Name", name}, {"Start", start}, {"Max", max}}))
            rows += row["Position"].dump() + row["DisplayName"].get<std::string>() + row["Score"].dump() + " ";
        return rows;
    };
    EXPECT_EQ(board("GetLeaderboard", "XP", 0, 3), "1b9 2a5 3c5 ");
    EXPECT_EQ(board("GetLeaderboard", "XPTR", 1, 100), "2c5 ");
    EXPECT_EQ(board("GetLeaderboard", "XP' OR 1=1 --", 0, 100), "");
    EXPECT_EQ(board("GetLeaderboardAroundUser", "XP", 0, 1), "3c5 ");
    EXPECT_EQ(board("GetLeaderboardAroundUser", "XPUS", 0, 1), "2c5 ");
}

TEST_F(Server, AValueOfTheFileThatCannotBeReadIsLoggedAndLeftOut) {
    std::vector<std::string> log;
    Log::Received().Subscribe(&Client, [&](const LogEntry& entry) { log.push_back(entry.Message); });
    const auto logged = [&](const std::string& text) {
        return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    constexpr std::size_t Deep = 100'000;
    Account account = Client.SignedInAccount();
    account.Set(Shelf::Messages, "R3",
                R"({"ID":"R3","Title":)" + std::string(Deep, '[') + std::string(Deep, ']') + "}");
    account.Set(Shelf::Messages, "R4", "{");
    account.Set(Shelf::Messages, "R5", "[]");
    // One message that cannot be read costs no other: the welcome gift is still listed.
    const Json messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["ID"], "Welcome");
    EXPECT_TRUE(logged("message R3 cannot be read"));
    EXPECT_TRUE(logged("message R4 cannot be read"));
    EXPECT_TRUE(logged("message R5 is no object"));
    // Nor can it stop the player claiming all the others.
    EXPECT_EQ(Call("ReadAndClaimAllMessages", {{"IDs", Json::array({"Welcome"})}}), Json());
    EXPECT_EQ(Messages()[0]["IsClaimed"], true);

    for (const char* value : {"many", "99999999999999999999", ""}) {
        SCOPED_TRACE(value);
        Client.SignedInAccount().Set(Shelf::Profile, "ValueToDate", value);
        log.clear();
        EXPECT_EQ(SignIn("phone").Profile->TotalValueToDateInUSD, 0);
        EXPECT_EQ(Json::parse(Call("GetPlayerProfile")["Data"].get<std::string>())["TotalValueToDateInUSD"], 0);
        EXPECT_TRUE(logged("ValueToDate is no whole number"));
    }
    Client.SignedInAccount().Set(Shelf::Profile, "LastSignIn", "yesterday");
    EXPECT_FALSE(SignIn("phone").PreviousSignInTime);

    // The account's own row, which the file's schema cannot keep to whole numbers.
    const std::pair<const char*, const char*> columns[]{
        {"created", "'x'"},      {"created", "1.5"},      {"created", "9223372036854775807"},
        {"data_version", "'x'"}, {"data_version", "1.5"},
    };
    for (const auto& [column, value] : columns) {
        SCOPED_TRACE(fmt::format("{} = {}", column, value));
        Store& store = Client.SignedInAccount().GetStore();
        store.Run("UPDATE accounts SET created = 1767614400000, data_version = 7");
        store.Run(fmt::format("UPDATE accounts SET {} = {}", column, value).c_str());
        log.clear();
        const SignInResult result = SignIn("phone");
        EXPECT_EQ(result.PlayerId, Client.SignedInAccount().Id());
        EXPECT_EQ(column == std::string("created") ? result.Created : result.DataVersion, 0);
        EXPECT_TRUE(Call("GetPlayerProfile").is_object());
        EXPECT_TRUE(logged(fmt::format("account file's {} is no", column)));
    }
}

/// The next save gives a version that cannot be read a new random base, as a new account has: counted from one again,
/// it would come back to versions that devices already hold.
TEST_F(Server, AVersionThatCannotBeReadIsNoneAndTheNextSaveGivesItANewBase) {
    std::vector<std::string> log;
    Log::Received().Subscribe(&Client, [&](const LogEntry& entry) { log.push_back(entry.Message); });
    std::set<std::uint32_t> bases;
    for (const char* value : {"'abc'", "1.5", "-1", "0", "2147483648"}) {
        SCOPED_TRACE(value);
        Client.SignedInAccount().GetStore().Run(fmt::format("UPDATE accounts SET data_version = {}", value).c_str());
        log.clear();
        EXPECT_EQ(SignIn("phone").DataVersion, 0U);
        EXPECT_THAT(log, testing::Contains(testing::HasSubstr("account file's data_version is")));
        const std::uint32_t base = Save({{"Earned", Json::array()}})["DataVersion"];
        EXPECT_THAT(base, testing::AllOf(testing::Ge(1U), testing::Lt(1U << 30)));
        EXPECT_EQ(SignIn("phone").DataVersion, base);
        EXPECT_EQ(Save({{"Earned", Json::array()}})["DataVersion"], base + 1);
        bases.insert(base);
    }
    EXPECT_EQ(bases.size(), 5U);
}

TEST_F(Server, AStoreBooksAPurchaseOnlyWhileTheValueToDateCanHoldIt) {
    std::vector<LogType> log;
    Log::Received().Subscribe(&Client, [&](const LogEntry& entry) { log.push_back(entry.Type); });
    LocalStore store(std::shared_ptr<EmbeddedBackend>(std::shared_ptr<void>(), &Client));
    const auto buy = [&] {
        std::optional<bool> bought;
        store.Purchase("diamond_1", [&](bool isBought) { bought = isBought; });
        App.Step();
        return bought;
    };
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    const std::tuple<std::int64_t, bool, std::int64_t> cases[]{
        {Largest - 100, true, Largest - 1},
        {Largest - 98, false, Largest - 98},
        {Largest, false, Largest},
    };
    for (const auto& [before, isBought, after] : cases) {
        SCOPED_TRACE(before);
        Client.SignedInAccount().Set(Shelf::Profile, "ValueToDate", std::to_string(before));
        log.clear();
        EXPECT_EQ(buy(), isBought);
        EXPECT_EQ(SignIn("phone").Profile->TotalValueToDateInUSD, after);
        EXPECT_EQ(log.size(), isBought ? 0u : 1u);
    }
}

TEST_F(Server, TheInboxKeptFollowsEveryWriteAndEveryTransactionTakenBack) {
    // The backend keeps the messages that it read last, and what it kept must never outlive what the file holds.
    EXPECT_EQ(Messages().size(), 1u);
    const auto undone = [&] {
        Account account = Client.SignedInAccount();
        Inbox::Deliver(account, {{"ID", "Undone"}});
        throw std::runtime_error("The disk is full");
    };
    EXPECT_THROW(Client.GetStore().Transact(undone), std::runtime_error);
    EXPECT_EQ(Messages().size(), 1u);

    // A file edited by hand may hold two messages of one ID, which no claim can tell apart, and one under another key.
    Account account = Client.SignedInAccount();
    const Json message{{"ID", "Twice"}, {"Expiration", "2099-01-01T00:00:00Z"}, {"Rewards", Json::array()}};
    account.Set(Shelf::Messages, "Twice", message.dump());
    account.Set(Shelf::Messages, "Twice-2", message.dump());
    Json moved = message;
    moved["ID"] = "Moved";
    account.Set(Shelf::Messages, "Elsewhere", moved.dump());
    // One long expired, and no longer listed, which the game cannot mean.
    moved["Expiration"] = "2000-01-01T00:00:00Z";
    account.Set(Shelf::Messages, "Old", moved.dump());
    ASSERT_EQ(Messages().size(), 4u);
    const std::pair<const char*, Json> claims[]{
        {"ClaimMessage", {{"ID", "Twice"}}},
        {"ReadMessage", {{"ID", "Twice"}}},
        {"ReadAndClaimAllMessages", {{"IDs", {"Moved", "Twice"}}}},
    };
    for (const auto& [name, parameters] : claims)
        EXPECT_EQ(Call(name, parameters), Refused) << name;
    EXPECT_EQ(Call("ReadMessage", {{"ID", "Moved"}}), Json());
    std::vector<std::string> flags;
    for (const Json& listed : Messages())
        flags.push_back(fmt::format("{} {} {}", listed["ID"].get<std::string>(), listed.value("IsRead", false),
                                    listed.value("IsClaimed", false)));
    EXPECT_THAT(flags, ElementsAre("Welcome false false", "Twice false false", "Twice false false", "Moved true false"));
    EXPECT_EQ(Call("ReadAndClaimAllMessages", {{"IDs", {"Moved"}}}), Json());
    EXPECT_EQ(Call("ClaimMessage", {{"ID", "Moved"}}), Refused);
    EXPECT_EQ(Messages()[3]["IsClaimed"], true);
    EXPECT_FALSE(account.Get(Shelf::Messages, "Moved"));
    // A message sent under the key of one of another ID takes its place.
    Desk.SendMessage(R"({"ID":"Elsewhere"})");
    EXPECT_EQ(Call("ClaimMessage", {{"ID", "Elsewhere"}}), Json());
    EXPECT_EQ(Messages()[3]["ID"], "Elsewhere");

    // Another account of the file has its own.
    SignIn("tablet");
    EXPECT_EQ(Call("ClaimMessage", {{"ID", "Welcome"}}), Json());
    SignIn("phone");
    EXPECT_EQ(Messages()[0]["IsClaimed"], false);
    EXPECT_EQ(Call("ClaimMessage", {{"ID", "Welcome"}}), Json());
}

/// A string is written plainly where it may be, since an inbox's poll answers megabytes of text inside one, and always
/// as the general writer writes it.
TEST(Documents, AStringIsWrittenAsTheGeneralWriterWritesIt) {
    const auto general = [](const std::string& text) {
        return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    std::vector<std::string> texts{
        "",
        R"(a "quoted" \ back\slash)",
        "\n\t\x01\x1F\x7F",
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF",
        // Overlong, a surrogate, past U+10FFFF, cut short, a lone continuation and bytes that UTF-8 never has.
        "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "a\xE2\x82", "\x80", "\xFE\xFF",
        ToText(Json::array({{{"Title", "Gift \"1\""}, {"Body", "Line\nnext \xE2\x82\xAC"}}})),
    };
    RandomSource random(7);
    for (int count = 0; count < 2000; ++count) {
        std::string text(random.Range(0, 12), ' ');
        for (char& byte : text)
            byte = static_cast<char>(random.Range(0, 3) == 0 ? random.Range(0x80, 0x100) : random.Range(0x1E, 0x80));
        texts.push_back(text);
    }
    for (const std::string& text : texts)
        EXPECT_EQ(ToText(text), general(text)) << testing::PrintToString(text);
}

/// A backend of its own thread, as the game's in a window has.
class OwnThread : public testing::Test {
protected:
    /// Notes an answer, with its frame and whether it came on the game's thread.
    auto Note(std::string call) {
        return [this, call](const IBackendClient::Failure& failure, const auto&...) {
            Answered.push_back(failure ? fmt::format("{} {}", call, failure->Code) : call);
            Frames.push_back(Time::FrameCount());
            OnGameThread = OnGameThread && std::this_thread::get_id() == Game;
        };
    }

    OwnThread() {
        Client.SignIn({"phone", true}, Note("SignIn"));
        Settle();
    }

    /// Frames, a few milliseconds apart as a window's are, until every call has been answered. The longest of them.
    double Settle() {
        double longest = 0;
        const auto begun = std::chrono::steady_clock::now();
        while (Client.Outstanding() > 0 && std::chrono::steady_clock::now() - begun < std::chrono::seconds(20)) {
            const auto start = std::chrono::steady_clock::now();
            App.Step();
            longest =
                std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return longest;
    }

    const std::thread::id Game = std::this_thread::get_id();
    Application App;
    std::shared_ptr<Faults> Orders = std::make_shared<Faults>();
    EmbeddedBackend Client{{.Faults = Orders, .OwnThread = true}};
    std::vector<std::string> Answered;
    std::vector<std::int64_t> Frames;
    bool OnGameThread = true;
};

/// The frame of an answer used to carry out the call too, so that a backend's long work held the game still; a remote
/// service does its work while the frames go on. The answers still come in the order of the requests, each in a later
/// frame, and what the backend logs is written on the game's thread.
TEST_F(OwnThread, TheFramesGoOnWhileTheBackendWorksAndItsAnswersComeInOrder) {
    std::vector<bool> loggedOnGameThread;
    Log::Received().Subscribe(&Client, [&](const LogEntry& entry) {
        if (entry.Message.find("message Broken cannot be read") != std::string::npos)
            loggedOnGameThread.push_back(std::this_thread::get_id() == Game);
    });
    Client.Transact([&] { Client.SignedInAccount().Set(Shelf::Messages, "Broken", "{"); });
    Orders->Slow("GetMessages", 0.5);
    std::string messages;
    std::string avatar;
    const std::int64_t asked = Time::FrameCount();
    Client.ExecuteFunction({"GetMessages"}, [&](const auto& failure, const FunctionResult& result) {
        messages = result.Text;
        Note("GetMessages")(failure);
    });
    Client.UpdateAvatarUrl("2", Note("UpdateAvatarUrl"));
    Client.ExecuteFunction({"GetPlayerProfile"}, [&](const auto& failure, const FunctionResult& result) {
        avatar = Json::parse(result.Text).value("Avatar", "");
        Note("GetPlayerProfile")(failure);
    });
    Client.ExecuteFunction({"Unknown"}, Note("Unknown"));

    const double longest = Settle();
    EXPECT_LT(longest, 0.25);
    EXPECT_THAT(Answered, ElementsAre("SignIn", "GetMessages", "UpdateAvatarUrl", "GetPlayerProfile",
                                      fmt::format("Unknown {}", BackendError::InvalidRequest)));
    ASSERT_EQ(Frames.size(), 5u);
    // Frames went on while the backend took its half a second.
    EXPECT_GT(Frames[1] - asked, 20);
    EXPECT_TRUE(std::ranges::is_sorted(Frames));
    EXPECT_TRUE(OnGameThread);
    EXPECT_THAT(messages, testing::HasSubstr("Welcome"));
    EXPECT_EQ(avatar, "2");
    EXPECT_THAT(loggedOnGameThread, ElementsAre(true));

    // Nor is an answer of the backend's thread given in the frame of its request, though the call was done before that
    // frame's answers were given.
    std::int64_t request = 0;
    Frame::On(FramePhase::Input).Subscribe(&Client, [&] {
        if (request != 0)
            return;
        request = Time::FrameCount();
        Client.UpdateDisplayName("Ada", Note("UpdateDisplayName"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    App.Step();
    Settle();
    EXPECT_EQ(Answered.back(), "UpdateDisplayName");
    EXPECT_GT(Frames.back(), request);
}

/// The frame of a function's answer used to read its text as well, megabytes of it for an inbox of thousands of
/// messages. The backend's thread reads it for the caller after the call, so that the frame only takes what was read;
/// an answer read at length still comes before those after it, and a call that failed has nothing read. Without that
/// thread, as under the driver, nothing is read ahead, and the caller reads the text in the answer as it always did.
TEST_F(OwnThread, AFunctionsAnswerIsReadAwayFromTheGamesThreadAndTheAnswersKeepTheirOrder) {
    struct Read {
        std::thread::id Thread;
        std::size_t Bytes = 0;
    };
    std::atomic<int> reads = 0;
    const auto read = [&reads](double seconds) {
        return [&reads, seconds](const std::string& text) -> std::shared_ptr<void> {
            ++reads;
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            return std::make_shared<Read>(Read{std::this_thread::get_id(), text.size()});
        };
    };
    std::vector<std::optional<Read>> given;
    const auto take = [&](const std::string& call) {
        return [&, call](const IBackendClient::Failure& failure, const FunctionResult& result) {
            given.push_back(result.Read ? std::optional(*static_cast<Read*>(result.Read.get())) : std::nullopt);
            if (result.Read) {
                EXPECT_EQ(static_cast<Read*>(result.Read.get())->Bytes, result.Text.size()) << call;
            }
            Note(call)(failure);
        };
    };
    Orders->Fail("GetTasks", {.Code = 7});
    Client.ExecuteFunction({.Name = "GetMessages", .Read = read(0.4)}, take("GetMessages"));
    Client.ExecuteFunction({.Name = "GetTasks", .Read = read(0)}, take("GetTasks"));
    Client.ExecuteFunction({.Name = "Unknown", .Read = read(0)}, take("Unknown"));
    Client.ExecuteFunction({.Name = "GetPlayerProfile", .Read = read(0)}, take("GetPlayerProfile"));
    Client.ExecuteFunction({.Name = "GetPlayerProfile"}, take("GetPlayerProfile"));

    EXPECT_LT(Settle(), 0.25);
    EXPECT_THAT(Answered, ElementsAre("SignIn", "GetMessages", "GetTasks 7",
                                      fmt::format("Unknown {}", BackendError::InvalidRequest), "GetPlayerProfile",
                                      "GetPlayerProfile"));
    EXPECT_TRUE(std::ranges::is_sorted(Frames));
    EXPECT_TRUE(OnGameThread);
    EXPECT_EQ(reads, 2);
    ASSERT_EQ(given.size(), 5u);
    for (const std::size_t index : {0, 3}) {
        ASSERT_TRUE(given[index]) << index;
        EXPECT_NE(given[index]->Thread, Game);
        EXPECT_GT(given[index]->Bytes, 0u);
    }
    for (const std::size_t index : {1, 2, 4})
        EXPECT_FALSE(given[index]) << index;

    // Without a thread of its own, nothing is read ahead.
    EmbeddedBackend inFrame({});
    inFrame.SignIn({"phone", true}, [](const auto&...) {});
    bool isAnswered = false;
    inFrame.ExecuteFunction({.Name = "GetMessages", .Read = read(0)},
                            [&](const IBackendClient::Failure& failure, const FunctionResult& result) {
                                EXPECT_FALSE(failure);
                                EXPECT_FALSE(result.Read);
                                EXPECT_THAT(result.Text, testing::HasSubstr("Welcome"));
                                isAnswered = true;
                            });
    while (inFrame.Outstanding() > 0)
        App.Step();
    EXPECT_TRUE(isAnswered);
    EXPECT_EQ(reads, 2);
}

/// A call that has not reached the store when the game ends has not happened, and the end waits for none.
TEST_F(OwnThread, AStopLeavesACallThatHasNotReachedTheStoreUndone) {
    Orders->Slow("UpdateAvatarUrl", 10);
    Client.UpdateDisplayName("Ada", Note("UpdateDisplayName"));
    Client.UpdateAvatarUrl("late", Note("UpdateAvatarUrl"));
    Client.UpdateDisplayName("Later", Note("UpdateDisplayName"));
    while (Answered.size() < 2)
        App.Step();
    const auto stopped = std::chrono::steady_clock::now();
    Client.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(2));
    App.Run(1);
    EXPECT_THAT(Answered, ElementsAre("SignIn", "UpdateDisplayName"));
    EXPECT_EQ(Client.SignedInAccount().Get(Shelf::Profile, Profile::DisplayName), "Ada");
    EXPECT_FALSE(Client.SignedInAccount().Get(Shelf::Profile, Profile::Avatar));
}

TEST(AccountFile, AnInboxIsReadAgainOnlyOnceSomethingHasWrittenIt) {
    // A poll of thousands of messages read every one of them again, though nothing had changed.
    const TemporaryFolder folder;
    Application app;
    EmbeddedBackend phone({.File = folder.Path / "backend.db"});
    EmbeddedBackend shared({.File = folder.Path / "backend.db"});
    for (EmbeddedBackend* backend : {&phone, &shared})
        backend->SignIn({"phone", true}, [](const auto&...) {});
    app.Step();
    const auto call = [&](EmbeddedBackend& backend, const std::string& name, const Json& parameters) {
        Json result;
        backend.ExecuteFunction({name, parameters.dump()}, [&](const auto&, const FunctionResult& got) {
            result = got.Text.empty() ? Json() : Json::parse(got.Text);
        });
        app.Step();
        return result;
    };
    const auto listed = [&] {
        std::vector<std::string> ids;
        for (const Json& message : Json::parse(call(phone, "GetMessages", Json::object()).get<std::string>()))
            ids.push_back(message["ID"].get<std::string>() + (message["IsClaimed"] == true ? " claimed" : ""));
        return ids;
    };
    int unreadable = 0;
    Log::Received().Subscribe(&phone, [&](const LogEntry& entry) {
        unreadable += entry.Message.find("message Broken cannot be read") != std::string::npos;
    });
    phone.SignedInAccount().Set(Shelf::Messages, "Broken", "{");

    EXPECT_THAT(listed(), ElementsAre("Welcome"));
    EXPECT_THAT(listed(), ElementsAre("Welcome"));
    EXPECT_EQ(unreadable, 1);
    // What the backend writes shows at once, without reading the rest again, and so does what another game that shares
    // the file writes.
    call(phone, "ClaimMessage", {{"ID", "Welcome"}});
    EXPECT_THAT(listed(), ElementsAre("Welcome claimed"));
    EXPECT_EQ(unreadable, 1);
    Operator(shared, "phone").SendMessage(R"({"ID":"News"})");
    EXPECT_THAT(listed(), ElementsAre("Welcome claimed", "News"));
    call(shared, "ReadAndClaimAllMessages", {{"IDs", {"News"}}});
    EXPECT_THAT(listed(), ElementsAre("Welcome claimed", "News claimed"));
    // A claim that is refused changes nothing.
    call(phone, "ReadAndClaimAllMessages", {{"IDs", {"Welcome", "News"}}});
    EXPECT_THAT(listed(), ElementsAre("Welcome claimed", "News claimed"));
}

TEST(AccountFile, ADamagedOneIsAnErrorThatNamesIt) {
    const TemporaryFolder folder;
    const Application app;
    std::ofstream(folder.Path / "backend.db") << std::string(5000, 'x');
    EXPECT_THAT([&] { Store store(folder.Path / "backend.db"); },
                testing::ThrowsMessage<StorageError>(testing::HasSubstr("backend.db")));
    EXPECT_EQ(std::filesystem::file_size(folder.Path / "backend.db"), 5000u);
}

/// The entries that an account's lost row leaves behind are an older save of its device's, which must come back neither
/// over the game that the device takes up into its new account nor to another player.
TEST(AccountFile, AnAccountWhoseRowIsLostIsANewOne) {
    Application app;
    for (const char* loss : {"DELETE FROM accounts", "DROP TABLE accounts"}) {
        SCOPED_TRACE(loss);
        const TemporaryFolder folder;
        // Each has the same seed, as two runs of the game may.
        const auto run = [&](const std::function<void(EmbeddedBackend&, const SignInResult&)>& use) {
            EmbeddedBackend backend({.File = folder.Path / "backend.db"});
            SignInResult result;
            backend.SignIn({"tablet", true}, [&](const auto&, const SignInResult& got) { result = got; });
            app.Step();
            use(backend, result);
        };
        std::string lost;
        run([&](EmbeddedBackend& backend, const SignInResult& result) {
            lost = result.PlayerId;
            backend.ExecuteFunction({"SaveUserData", R"({"Data":"{\"Board\":\"{}\"}"})"}, {});
            app.Step();
            backend.GetStore().Run(loss);
        });
        run([&](EmbeddedBackend& backend, const SignInResult& result) {
            EXPECT_TRUE(result.NewlyCreated);
            EXPECT_NE(result.PlayerId, lost);
            EXPECT_FALSE(backend.SignedInAccount().Get(Shelf::Data, "Board"));
        });
    }
}

} // namespace
} // namespace Korvel::Backend
