/*
 * Drives the client against an embedded backend and checks what comes back. A test starts or
 * restarts the client, steps the app's frames so that answers arrive, and then looks at the
 * player's info, the noted answers, the requests or the server's stored events. Reading a sign-in
 * result is also tried alone, without a start. The last tests concern the telemetry queue, whose
 * text in the preferences must stay within a fixed size while batches are on their way.
 */
#include "WithBackend.h"
#include "data/network/SignInReader.h"
#include "data/network/TelemetryEventWriter.h"
#include "data/network/TelemetryPrefsData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/device/Device.h"

#include <mutex>
#include <thread>

namespace Korvel::Merge {
namespace {

class Client : public WithBackend {
protected:
    // The size counts the text as a JSON string, so the two quotes are taken off: a size of 10
    // gives eight letters. It must be at least 2, or the unsigned subtraction wraps around.
    static void Report(const char* name, std::size_t size) {
        TelemetryEventWriter::Write(name, std::string(size - 2, 'x'));
    }
};

TEST_F(Client, ASignInDescribesThePlayer) {
    EXPECT_FALSE(NetworkManager::IsConnected());
    Operator().Tag("title.Tester");
    Start();
    EXPECT_TRUE(PlayerData::Info().IsNewPlayer);
    // Sixty hours pass and then one more. ElapsedDays below counts the whole days of these 61
    // hours, 2, while Elapsed covers just the hour since the start before.
    Restart(2.5 * 24 * 3600);
    Restart(3600);

    const PlayerInfo& player = PlayerData::Info();
    EXPECT_TRUE(NetworkManager::IsConnected());
    EXPECT_FALSE(player.IsNewPlayer);
    EXPECT_TRUE(player.IsTester);
    EXPECT_FALSE(player.IsAdmin);
    EXPECT_EQ(player.CountryCode, "US");
    EXPECT_EQ(player.ElapsedDays, 2);
    EXPECT_EQ(player.Elapsed.Hours(), 1);
}

TEST_F(Client, AThemeAppliesToTheVersionsThatItNames) {
    // A condition is a number, a bar and an operator, with the running version on the operator's
    // left: 99999|< holds because the version is below 99999. A missing or unknown operator, or a
    // word in place of the number, keeps the theme from applying, even with !=.
    const std::pair<const char*, bool> cases[]{{"", true},   {"1|>=", true},     {"99999|>=", false}, {"99999|<", true},
                                               {"1", false}, {"1|about", false}, {"one|!=", false}};
    for (const auto& [condition, applies] : cases) {
        const std::string settings = fmt::format(R"({{"Template":{{"View":"Winter","Version":"{}"}}}})", condition);
        // The unreadable Common text goes along in each case to show that it does not keep the
        // theme from being read.
        const auto player = ReadPlayerInfo({.UserData = {{"Common", "{"}}, .TitleData = {{"GameSettings", settings}}});
        EXPECT_EQ(player->View.has_value(), applies) << condition;
    }
}

TEST_F(Client, ASignInLogsWhatItCannotReadAndReadsTheRest) {
    std::vector<std::string> log;
    Log::Received().Subscribe([&](const LogEntry& entry) { log.push_back(entry.Message); });
    const std::pair<SignInResult, const char*> cases[]{
        {{.ReadOnlyData = {{"Settings", "{"}}}, "Settings"},
        {{.ReadOnlyData = {{"Settings", "[true]"}}}, "Settings"},
        {{.UserData = {{"Common", "[1,"}}, .ReadOnlyData = {{"Settings", R"({"Maintenance":true})"}}}, "Common"},
        {{.ReadOnlyData = {{"Settings", R"({"Maintenance":true})"}}, .TitleData = {{"GameSettings", ""}}},
         "GameSettings"},
    };
    for (const auto& [result, unread] : cases) {
        log.clear();
        const auto player = ReadPlayerInfo(result);
        // Maintenance is read from Settings, so it stays false only where that text is the
        // unreadable one; a broken text under another key must not lose it.
        EXPECT_EQ(player->IsMaintenance, std::string(unread) != "Settings") << unread;
        EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(unread))) << unread;
    }
    log.clear();
    ReadPlayerInfo({});
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Client, AnswersComeTypedAndFailuresAsErrors) {
    Start();
    INetwork& network = NetworkManager::Current();
    std::vector<std::string> answers;
    // An answer without errors is noted as 0 false fine, so that successes and failures stand in
    // one list in the order of their arrival.
    const auto note = [&](const NetworkResponse& response) {
        const Errors errors = response.Errors.value_or(Errors{.Message = "fine"});
        answers.push_back(fmt::format("{} {} {}", errors.ErrorCode, errors.IsBanned, errors.Message));
    };
    Faults->Fail("ReadMessage", {.Code = 1002});
    network.GetLeaderboardAroundUser("XP", 1,
                                     [&](const auto& response) { answers.push_back(response.Result.at(0).ID); });
    network.ReadAndClaimAllMessages({"Welcome"}, note);
    // The call before has claimed this message already, so it is refused: the error carries the
    // refusal's text but its code stays 0, unlike the injected 1002, which also reads as banned.
    network.ClaimMessage("Welcome", note);
    network.ReadMessage("Welcome", note);
    network.SavePlayerAttribution("Organic", {{"adid", "1"}}, note);
    network.ClaimEvents("{}", {});
    App->Step();
    EXPECT_THAT(answers, testing::ElementsAre(PlayerData::Info().ID, "0 false fine",
                                              R"(0 false {"message": "The message Welcome has been claimed already"})",
                                              "1002 true ReadMessage is out of order", "0 false fine"));
}

/// A backend that notes on which thread the client's reading of each function's answer ran, and hands the answer on with
/// a text that is no JSON, so that a frame that reads the text again rather than taking what was read shows as an error.
class NotingBackend : public Backend::EmbeddedBackend {
public:
    using EmbeddedBackend::EmbeddedBackend;

    void ExecuteFunction(FunctionRequest request, Answer<FunctionResult> answer) override {
        if (request.Read) {
            // The name is copied and the reader moved out before the new function takes the
            // reader's place, so the wrapper calls the old reader and not itself.
            request.Read = [this, name = request.Name, read = std::move(request.Read)](const std::string& text) {
                const std::lock_guard lock(_mutex);
                _readOn[name] = std::this_thread::get_id();
                return read(text);
            };
            answer = [answer = std::move(answer)](const Failure& failure, FunctionResult result) {
                result.Text = "[read already";
                answer(failure, result);
            };
        }
        EmbeddedBackend::ExecuteFunction(std::move(request), std::move(answer));
    }

    std::optional<std::thread::id> ReadOn(const std::string& name) {
        // The backend's thread writes the map while the test's thread asks, so both sides take the
        // lock.
        const std::lock_guard lock(_mutex);
        const auto found = _readOn.find(name);
        return found == _readOn.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::mutex _mutex;
    std::map<std::string, std::thread::id> _readOn;
};

/// A poll of the inbox answers a text of JSON that holds the list's text, megabytes of it for thousands of messages,
/// and its frame used to read it whole. A backend of a thread of its own reads it there, and the answer is the same
/// text.
TEST_F(Client, ATextAnswerIsReadOnTheBackendsThreadAsTheFrameReadsIt) {
    Start();
    Operator().SendMessage(R"({"ID":"Quoted","Title":"A \"gift\"\n\u00e9 \\ of words"})");
    const auto answers = [this] {
        std::vector<std::string> texts;
        const auto note = [&texts](const TypedNetworkResponse<std::string>& response) {
            texts.push_back(response.HasErrors() ? "error " + response.Errors->Message : response.Result);
        };
        NetworkManager::Current()->GetMessages(note);
        NetworkManager::Current()->GetTasks(note);
        // An answer may need several frames or another thread, so this waits up to 200 steps of 5
        // milliseconds, about a second, and returns fewer than two texts if they do not come.
        for (int step = 0; step < 200 && texts.size() < 2; ++step) {
            App->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return texts;
    };
    const std::vector<std::string> inFrame = answers();
    ASSERT_EQ(inFrame.size(), 2u);
    // One layer of JSON is taken off and the list's own escapes remain, so the answer is still the
    // text of a list.
    EXPECT_THAT(inFrame[0], testing::HasSubstr(R"(A \"gift\"\n)"));

    const auto own = std::make_shared<NotingBackend>(
        Backend::EmbeddedBackend::Options{.File = Folder->Path / "backend.db", .OwnThread = true});
    Sdk::Install<IBackendClient>(own);
    own->SignIn({PlayFabNetwork::GetDeviceID(), false}, [](const auto&...) {});
    EXPECT_EQ(answers(), inFrame);
    // The matcher also fails on an empty value, so the reader must have run, and on another thread
    // than this one.
    EXPECT_THAT(own->ReadOn("GetMessages"), testing::Optional(testing::Ne(std::this_thread::get_id())));
    own->Stop();
}

TEST_F(Client, TelemetryGoesOutInBatchesOnceEachWhateverComesBetween) {
    Report("early", 10);
    Launch();
    Report("huge", 10000);
    for (int count = 0; count < 3; ++count)
        Report("large", 4000);
    // The fault is set before the start, so it meets the first batch.
    Faults->Fail("WriteTelemetry", {});
    Faults->Delay("WriteTelemetry", 7);
    Start();

    Device::SetOnline(false);
    App->Run(20);
    Device::SetOnline(true);
    App->Run(60);

    std::vector<std::size_t> batches;
    for (const Json& request : Requests("WriteTelemetry"))
        batches.push_back(request["Events"].size());
    // Four events go in five requests: early goes alone, fails and goes again, then the three
    // large ones go as two and one. The event of 10000 is too large and is not sent.
    EXPECT_THAT(batches, testing::ElementsAre(1, 1, 2, 1));
    EXPECT_EQ(Requests("WriteTelemetry").at(0)["Events"][0], "custom.korvel.events.early");
    EXPECT_EQ(Events("early").size(), 1u);
    EXPECT_EQ(Events("huge").size(), 0u);
    EXPECT_EQ(Events("large").size(), 3u);
}

/// Events that come faster than the batches go, as on a board left and entered again and again at the end of the game,
/// must not fill the device: the queue keeps the newest that minutes of sending take, and each goes out once, in order,
/// also when the queue overflows while a batch is on its way.
TEST_F(Client, AQueueThatOutgrowsItsBatchesKeepsTheNewest) {
    Start();
    Faults->Delay("WriteTelemetry", 3);
    constexpr int Reported = 300;
    std::size_t largest = 0;
    for (int count = 0; count < Reported; ++count) {
        Report(fmt::format("e{}", count).c_str(), 9000);
        // The stored text is measured before the frame is stepped, while the new event is still in
        // it.
        largest = std::max(largest, Preferences::GetString(TelemetryPrefsData::StorageKey).size());
        App->Step(0.1);
    }
    EXPECT_LE(largest, TelemetryPrefsData::MaxSize);
    App->Run(1200);

    std::vector<int> sent;
    for (const Json& row : Server->GetStore().Run("SELECT name FROM events ORDER BY seq"))
        sent.push_back(std::stoi(row["name"].get<std::string>().substr(1)));
    // Sorted without equal neighbours means strictly rising: nothing comes twice or out of order,
    // while gaps are allowed for dropped events.
    EXPECT_TRUE(std::ranges::is_sorted(sent) && std::ranges::adjacent_find(sent) == sent.end()) << sent.size();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), Reported - 1);
    EXPECT_TRUE(CacheSystem::Read<TelemetryPrefsData>()->Events().empty());
}

/// Each change turns only the new event into text, and the stored text is what a write of the whole record gives.
TEST_F(Client, TheQueueStoresWhatAWholeWriteWouldAfterEveryChange) {
    std::shared_ptr<TelemetryPrefsData> queue = CacheSystem::Read<TelemetryPrefsData>();
    Entity player;
    player.Id = "A1";
    player.Type = "title_player_account";
    const auto event = [&](const std::string& name, JsonValue data, bool isSignedIn = true) {
        TelemetryEvent telemetry;
        if (isSignedIn)
            telemetry.Entity = player;
        telemetry.Name = name;
        telemetry.Data = std::move(data);
        return telemetry;
    };
    const std::string large(100'000, 'x');
    const std::pair<const char*, std::function<void()>> changes[]{
        {"added",
         [&] {
             queue->Add(event("first", JsonMap{{"Board", "{\"0-0\":{}}"}, {"Level", 3}}));
         }},
        {"added before the sign-in",
         [&] {
             queue->Add(event("early", std::vector<std::string>{"ü", "\n"}, false));
         }},
        {"read back and added",
         [&] {
             // Forgetting drops the object in memory, so the next event is appended to a queue
             // that was read from its stored text.
             CacheSystem::Forget<TelemetryPrefsData>();
             queue = CacheSystem::Read<TelemetryPrefsData>();
             queue->Add(event("after", "text"));
         }},
        {"sent", [&] { queue->Skip(1); }},
        {"overflowed while one is on its way",
         [&] {
             // The 1 tells Add that the oldest event is on its way and must not be dropped to make
             // room.
             for (int count = 0; count < 12; ++count)
                 queue->Add(event("large", large), 1);
         }},
        {"emptied", [&] { queue->Skip(100); }},
        {"reset and added", [&] { queue->Reset(), queue->Add(event("again", 1)); }},
    };
    // The changes run in this order on one queue, each starting from what the one before left.
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(Preferences::GetString(TelemetryPrefsData::StorageKey), CacheSystem::Serializer().Serialize(*queue));
        EXPECT_LE(Preferences::GetString(TelemetryPrefsData::StorageKey).size(), TelemetryPrefsData::MaxSize);
    }
    // The event early is on its way and stays. Nine large events of 100,000 characters fit beside
    // it, so after and three of the twelve large ones are dropped, oldest first.
    queue->Reset(), queue->Add(event("early", 1)), queue->Add(event("after", 2));
    for (int count = 0; count < 12; ++count)
        queue->Add(event("large", large), 1);
    std::vector<std::string> names;
    for (const TelemetryEvent& kept : queue->Events())
        names.push_back(kept.Name);
    EXPECT_THAT(names, testing::ElementsAre("early", "large", "large", "large", "large", "large", "large", "large",
                                            "large", "large"));
}

} // namespace
} // namespace Korvel::Merge
