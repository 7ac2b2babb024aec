#include <fstream>
#include <iostream>
#include <random>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Effort.h"
#include "app/SavedGame.h"
#include "backend/Faults.h"
#include "data/sync/AccountDetails.h"

namespace Korvel::Drive {
namespace {

using Json = nlohmann::ordered_json;
/// A member of a stored text or of an answer: keys, indexes, and "#" where a text holds JSON of its own.
using Path = std::vector<std::string>;

/// The records that the save lacks, as the game would store them.
const std::map<std::string, std::string> Unsaved{
    {"KorvelMergeOutOfEnergyData", R"({"Time":"2026-01-05T12:05:00Z","Cost":20})"},
    {"KorvelMergeRewardedVideosEnergyRuleData", R"({"Time":"2026-01-05T12:05:00Z","Limit":2})"},
    {"KorvelMergeLoggedInOfferData",
     R"({"Left":1,"I":"LoggedIn","Dsc":40,"As":"LoggedIn","En":true,"Rws":[{"Type":2,"A":120}],)"
     R"("CreatedTime":"2026-01-05T12:00:00Z","Product":"offers_1","Activated":true,"Showed":true})"},
    {"KorvelMergeOutOfEnergyOfferData",
     R"({"Left":2,"I":"OutOfEnergy","Dsc":40,"As":"OutOfEnergy","En":true,"Rws":[{"Type":1,"A":300}],)"
     R"("CreatedTime":"2026-01-05T12:00:00Z","Product":"offers_2","Activated":false,"Showed":false})"},
    {"KorvelMergeOutOfDiamondOfferData",
     R"({"Left":2,"I":"OutOfDiamond","Dsc":40,"As":"OutOfDiamond","En":true,"Rws":[{"Type":2,"A":220}],)"
     R"("CreatedTime":"2026-01-05T12:00:00Z","Product":"offers_3","Activated":false,"Showed":false})"},
};

/// Members that the save's records lack, as the game would add them: a tutorial under way with the step that it had
/// reached, one that finds nothing to show on this save's board.
const std::map<std::string, std::string> UnsavedMembers{
    {"KorvelMergeTutorialsData", R"({"Underway":["ShopTutorial"],"Steps":{"ShopTutorial":1}})"},
};

/// The members of a value, down to `depth`: every one at the top, below it up to `nestedEntries` of each object, and
/// the first element of each array.
void CollectMembers(const Json& value, const Path& path, int depth, std::vector<Path>& members, int nestedEntries = 3) {
    if (depth == 0)
        return;
    const auto visit = [&](const std::string& step, const Json& member) {
        Path next = path;
        next.push_back(step);
        members.push_back(next);
        if (member.is_structured()) {
            CollectMembers(member, next, depth - 1, members, nestedEntries);
        } else if (member.is_string()) {
            const Json inner = Json::parse(member.get<std::string>(), nullptr, false);
            if (!inner.is_discarded() && inner.is_structured()) {
                next.push_back("#");
                CollectMembers(inner, next, depth - 1, members, nestedEntries);
            }
        }
    };
    // Past the second level a few entries stand for the rest, which are much alike.
    int limit = std::min(nestedEntries, 3);
    if (path.empty())
        limit = static_cast<int>(value.size());
    else if (path.size() < 2)
        limit = nestedEntries;
    int entries = 0;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (++entries > limit)
                break;
            visit(key, member);
        }
    } else if (value.is_array() && !value.empty()) {
        visit("0", value[0]);
    } else if (path.empty() && value.is_string()) {
        // An answer that is a text of JSON, as the inbox's own fetch is.
        const Json inner = Json::parse(value.get<std::string>(), nullptr, false);
        if (!inner.is_discarded() && inner.is_structured())
            CollectMembers(inner, {"#"}, depth, members, nestedEntries);
    }
}

/// Every list in a value, at any depth, reached through the first entry of each list before it: the sweep puts a null
/// at the front of each.
void CollectLists(const Json& value, const Path& path, std::vector<Path>& lists) {
    const auto visit = [&](const std::string& step, const Json& member) {
        Path next = path;
        next.push_back(step);
        if (member.is_array())
            lists.push_back(next);
        if (member.is_structured()) {
            CollectLists(member, next, lists);
        } else if (member.is_string()) {
            const Json inner = Json::parse(member.get<std::string>(), nullptr, false);
            if (!inner.is_discarded() && inner.is_structured()) {
                next.push_back("#");
                if (inner.is_array())
                    lists.push_back(next);
                CollectLists(inner, next, lists);
            }
        }
    };
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            visit(key, member);
    } else if (value.is_array() && !value.empty()) {
        visit("0", value[0]);
    } else if (path.empty() && value.is_string()) {
        // An answer that is a text of JSON, as the inbox's own fetch is.
        const Json inner = Json::parse(value.get<std::string>(), nullptr, false);
        if (!inner.is_discarded() && inner.is_structured()) {
            if (inner.is_array())
                lists.push_back({"#"});
            CollectLists(inner, {"#"}, lists);
        }
    }
}

/// The five ways in which the sweep garbles a value, as JSON: another kind, null, an empty text, a negative and a huge
/// number.
std::vector<std::string> Garblings(const Json& value) {
    const std::string otherKind = value.is_string() ? "7" : "\"seven\"";
    return {otherKind, "null", "\"\"", "-1", "99999999999"};
}

const Json* Find(const Json& value, const Path& path) {
    const Json* found = &value;
    for (const std::string& step : path) {
        if (step == "#")
            return found;
        if (found->is_object() && found->contains(step))
            found = &(*found)[step];
        else if (found->is_array() && !found->empty())
            found = &(*found)[0];
        else
            return nullptr;
    }
    return found;
}

/// The last step that is not inside a text, which is enough to tell the kind of the value that it replaces.
const Json* Leaf(const Json& value, const Path& path) {
    Json const* found = &value;
    for (std::size_t step = 0; step < path.size() && found; ++step) {
        if (path[step] == "#") {
            static thread_local Json inner;
            inner = Json::parse(found->get<std::string>(), nullptr, false);
            found = &inner;
        } else {
            found = Find(*found, {path[step]});
        }
    }
    return found;
}

struct Tally {
    int Tried = 0;
    int Survived = 0;
    int SetAside = 0;
    int Told = 0;
    int Lost = 0;
};

/// What Progress gives, part by part, under the key of the record that holds each part.
using Standing = std::map<std::string, std::string>;

Standing Now() {
    using namespace Merge;
    return {{"KorvelMergeCurrencyCacheData", fmt::format("{} money", PlayerData::Currencies().Money.Value())},
            {"KorvelMergeStatisticsCacheData", fmt::format("{} experience", PlayerData::Statistics().XP.Value())},
            {"KorvelMergeMapPlayerData", fmt::format("map {}, quests {}", PlayerData::Map().MapIndex(),
                                                     fmt::join(PlayerData::Map().GetIndexes(), " "))},
            {"KorvelMergeBoardPlayerData", BoardText()}};
}

/// The record that each key of a download fills, where it holds a part of the progress.
const std::map<std::string, std::string> DownloadedRecords{
    {"Currencies", "KorvelMergeCurrencyCacheData"},
    {"Statistics", "KorvelMergeStatisticsCacheData"},
    {"Map", "KorvelMergeMapPlayerData"},
    {"Board", "KorvelMergeBoardPlayerData"},
};

/// Each case launches a game that is ahead of its backend, as one is while its saves fail, with one thing damaged. It
/// must reach the home screen, play the board, keep every other record, name in the log whatever it set aside, and
/// end behind the device's own progress only where the damaged record stood, or, where the store had lost the whole
/// game, once it has told the player that the game was restored from the backend's last save. A store that still
/// held a game tells nothing of the kind, and one that had lost it plays no intro.
class FaultSweepTest : public SavedGameTest {
protected:
    void SetUp() override {
        Launch();
        ASSERT_TRUE(ReachHome());
        _saved = Now();
        Restore();
        LagTheBackend();
        SendMessage();
        Launch();
        ASSERT_TRUE(ReachHome());
        _ahead = Now();
        ASSERT_NE(_ahead, _saved);
        for (const std::string& key : Preferences::Keys())
            _stored.push_back(key);
        Restore();
    }

    /// From here on the backend holds a message with rewards that the player has not claimed, so that the inbox
    /// shows them and the answers that bring it can be garbled.
    void SendMessage() {
        Launch();
        Play(R"(account message {"ID":"Gift","Title":"A gift","Body":"For the house.",)"
             R"("Expiration":"2027-06-01T00:00:00Z","Rewards":[{"Type":0,"A":5},{"Type":2,"A":1}]})");
        _driver.reset();
        fs::remove_all(_save);
        fs::copy(Data(), _save, fs::copy_options::recursive);
    }

    /// Launches with the records of `changes` written and those of `deleted` gone, and notes whether the store still
    /// held a game and which records of it the start found missing.
    void Start(const std::map<std::string, std::string>& changes = Unsaved, const std::vector<std::string>& deleted = {},
               const std::function<void(Backend::Faults&)>& prepare = {}) {
        Launch(changes, prepare);
        for (const std::string& key : deleted)
            Preferences::DeleteKey(key);
        _isGameHeld = Preferences::HasKey("DataVersion");
        _lostAtStart.clear();
        for (const auto& [record, part] : _ahead) {
            if (!Preferences::HasKey(record))
                _lostAtStart.push_back(record);
        }
    }

    /// The long form, from tools/soak, tries every garbling of every member it finds three levels down.
    static bool IsLong() { return Effort("VELMORA_SWEEP_LONG", 0) != 0; }

    /// Which garblings to try for a member: all of them, or one, in turn, in the short form.
    std::vector<std::string> Chosen(const Json& value) {
        std::vector<std::string> all = Garblings(value);
        if (IsLong())
            return all;
        return {all[_turn++ % all.size()]};
    }

    /// Records the outcome of the launch that has been made, with `changed` the key of the garbled record, if any.
    /// VELMORA_SWEEP_ONLY picks the cases whose description holds its text.
    static bool IsChosen(const std::string& what) {
        const char* only = std::getenv("VELMORA_SWEEP_ONLY");
        return !only || what.find(only) != what.npos;
    }

    /// `changed` is what must be set aside, if anything is, and `record` the record whose part of the progress may
    /// then be the backend's.
    void Judge(const std::string& what, const std::string& changed, const std::string& record,
               const std::vector<std::string>& keys) {
        ++_tally.Tried;
        if (std::getenv("VELMORA_SWEEP_TRACE"))
            std::cerr << "Case: " << what << "\n";
        std::vector<std::string> faults;
        try {
            if (!ReachHome())
                faults.push_back("no home screen");
            _driver->CheckExceptions();
            const std::vector<std::string> setAside = SetAside();
            const bool isChangedSetAside = !changed.empty() && std::ranges::count(setAside, changed) > 0;
            _tally.SetAside += isChangedSetAside;
            const bool isTold = !_told.empty();
            _tally.Told += isTold;
            if (isChangedSetAside && !Logged(changed))
                faults.push_back("nothing in the log names it");
            // A store that still holds a game keeps it, and has nothing to be restored from; a player whose game is
            // restored has seen the intro.
            if (isTold && _isGameHeld)
                faults.push_back("told of a restored game, though the store held one");
            if (_isIntroShown && !_isGameHeld)
                faults.push_back("the intro played again");
            bool isAnyLost = false;
            for (const std::string& key : keys) {
                if (key != record && (!Preferences::HasKey(key) || std::ranges::count(setAside, key))) {
                    faults.push_back("lost " + key);
                    isAnyLost = true;
                }
            }
            for (const auto& [part, value] : Now()) {
                // A value that still reads is the player's own, however odd.
                if (value == _ahead.at(part) || (part == record && !isChangedSetAside && !changed.empty()))
                    continue;
                const bool isDamaged = part == record || std::ranges::count(_lostAtStart, part) > 0 ||
                                       std::ranges::count(setAside, part) > 0;
                // Where the whole game was lost, the player must have been told that it was restored.
                if (value == _saved.at(part) && (_isGameHeld ? isDamaged : isTold))
                    continue;
                const char* whose = value != _saved.at(part) ? ""
                                    : _isGameHeld                ? ", the backend's"
                                                                 : ", the backend's, untold";
                faults.push_back(fmt::format("{} went from {} to {}{}", part, _ahead.at(part).substr(0, 60),
                                             value.substr(0, 60), whose));
                isAnyLost = true;
            }
            _tally.Lost += isAnyLost;
            // The inbox shows every message that the answers brought, rewards and all. Elsewhere a garbled record of
            // the lessons had may rightly teach them again, with the rest of the screen out of reach meanwhile.
            if (_opensInbox)
                Play("tap SettingsHeader\nuntil SettingsPage/InboxButton\ntap SettingsPage/InboxButton\n"
                     "until InboxPopup/CloseButton\nwait 0.5\ntap InboxPopup/CloseButton\nwait 1\ntap HomeHeader\n"
                     "until HomePage/PlayButton");
            _driver->CheckExceptions();
            if (!PlayBoard())
                faults.push_back("the board did not play");
            _driver->CheckExceptions();
        } catch (const std::exception& error) {
            faults.push_back(error.what());
        }
        if (faults.empty())
            ++_tally.Survived;
        else
            ADD_FAILURE() << what << ": " << fmt::format("{}", fmt::join(faults, "; "));
        Restore();
    }

    /// A sweep that tries fewer than `least` cases has lost some of what it should look at, and passes for nothing,
    /// unless VELMORA_SWEEP_ONLY picks the cases.
    void Report(const char* sweep, int least = 1) {
        std::cout << fmt::format("{}: {} cases tried, {} survived, {} set aside a record, {} told of a restored game, "
                                 "{} lost something\n",
                                 sweep, _tally.Tried, _tally.Survived, _tally.SetAside, _tally.Told, _tally.Lost);
        RecordProperty("Tried", _tally.Tried);
        RecordProperty("Survived", _tally.Survived);
        if (!std::getenv("VELMORA_SWEEP_ONLY")) {
            EXPECT_GE(_tally.Tried, least) << sweep;
        }
    }

    /// The stored records of the save, and those that the game would add.
    std::map<std::string, std::string> Records() {
        Launch();
        std::map<std::string, std::string> records = Unsaved;
        for (const std::string& key : Preferences::Keys()) {
            if (key.starts_with("KorvelMerge"))
                records[key] = Preferences::GetString(key);
        }
        for (const auto& [key, members] : UnsavedMembers) {
            Json record = Json::parse(records.at(key));
            record.update(Json::parse(members));
            records[key] = record.dump();
        }
        _driver.reset();
        return records;
    }

    /// Calls `garble` with each member of `json` and each way of garbling it that this run tries, and the case's name.
    void ForEachGarbling(const Json& json, const std::string& owner, int nestedEntries,
                         const std::function<void(const Path&, const std::string&, const std::string&)>& garble) {
        std::vector<Path> members;
        CollectMembers(json, {}, IsLong() ? 4 : 3, members, nestedEntries);
        for (const Path& member : members) {
            const Json* leaf = Leaf(json, member);
            for (const std::string& garbling : Chosen(leaf ? *leaf : Json())) {
                const std::string what = fmt::format("{} /{} = {}", owner, fmt::join(member, "/"), garbling);
                if (IsChosen(what))
                    garble(member, garbling, what);
            }
        }
    }

    /// Garbles each member of each answer that a start, with some play, was given. With `isDownload` the device has
    /// forgotten its data version, so that it downloads the player's game.
    void SweepAnswers(bool isDownload) {
        _opensInbox = !isDownload;
        std::vector<std::string> keys;
        for (const auto& [key, text] : Records())
            keys.push_back(key);
        const auto launch = [&](const std::function<void(Backend::Faults&)>& prepare = {}) {
            Start(Unsaved, isDownload ? std::vector<std::string>{"DataVersion"} : std::vector<std::string>{}, prepare);
        };
        launch();
        ASSERT_TRUE(ReachHome());
        PlayBoard();
        Play("wait 12");
        const std::map<std::string, std::string> answers = _driver->Faults().Answers();
        Restore();

        for (const auto& [function, text] : answers) {
            if (isDownload != (function == "GetAccountDetails"))
                continue;
            ForEachGarbling(Json::parse(text), function, IsLong() ? 1000 : 30,
                            [&](const Path& member, const std::string& garbling, const std::string& what) {
                                launch([&](Backend::Faults& faults) { faults.Garble(function, {member, garbling}); });
                                // A key of a download that is set aside must be named in the log, and the device
                                // keeps its own record; one that still reads well, such as a cell made null, which
                                // is an empty one, is taken.
                                const auto record = DownloadedRecords.find(member[0]);
                                Judge(what, isDownload ? Merge::AccountDetails::DownloadPrefix + member[0] : "",
                                      isDownload && record != DownloadedRecords.end() ? record->second : "", keys);
                            });
            // A null among the entries of a list costs that entry alone. The short form tries the lists of the
            // answers that the player's own data comes in, the long one those of the title's tables too.
            if (!IsLong() && function == "GetDatas2")
                continue;
            const Json answer = Json::parse(text);
            std::vector<Path> lists;
            CollectLists(answer, {}, lists);
            for (const Path& list : lists) {
                Json entries = *Leaf(answer, list);
                entries.insert(entries.begin(), nullptr);
                const std::string what = fmt::format("{} /{} = a null first", function, fmt::join(list, "/"));
                if (!IsChosen(what))
                    continue;
                launch([&](Backend::Faults& faults) { faults.Garble(function, {list, entries.dump()}); });
                Judge(what, "", "", keys);
            }
        }
    }

    /// What the player had in the save, which the backend still holds, and on the device that played on from it.
    Standing _saved, _ahead;
    /// The keys of the device's store.
    std::vector<std::string> _stored;
    /// Whether the last start found a game in the store, and which records of the progress it found missing.
    bool _isGameHeld = true;
    std::vector<std::string> _lostAtStart;
    Tally _tally;
    std::size_t _turn = 0;
    bool _opensInbox = false;
};

TEST_F(FaultSweepTest, EveryMemberOfEveryStoredRecord) {
    const std::map<std::string, std::string> records = Records();
    std::vector<std::string> keys;
    for (const auto& [key, text] : records)
        keys.push_back(key);
    for (const auto& [key, text] : records) {
        const Json record = Json::parse(text);
        ForEachGarbling(record, key, 3, [&](const Path& member, const std::string& garbling, const std::string& what) {
            Json garbled = record;
            Backend::Faults::Replace(garbled, member, Json::parse(garbling));
            std::map<std::string, std::string> changes = Unsaved;
            changes[key] = garbled.dump();
            Start(changes);
            Judge(what, key, key, keys);
        });
    }
    // The short form tries some 130 members of the save's records, the long one many more.
    Report("Stored records", 120);
}

TEST_F(FaultSweepTest, EveryMemberOfEveryAnswerToAStart) {
    SweepAnswers(false);
    // Some 110 in the short form.
    Report("Backend answers", 100);
}

/// The device has forgotten its data version, so that it downloads the player's game, and each key of the download
/// that cannot be read is set aside for the device's own record.
TEST_F(FaultSweepTest, EveryMemberOfADownload) {
    SweepAnswers(true);
    // Some 130 in the short form.
    Report("Downloads", 120);
}

/// Each row of the store in turn is gone: a record of the game is then the backend's, and nothing else is lost.
TEST_F(FaultSweepTest, EveryRowDeletedInTurn) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : Records())
        keys.push_back(key);
    for (const std::string& row : _stored) {
        if (!IsChosen(row))
            continue;
        Start(Unsaved, {row});
        Judge("without " + row, "", row, keys);
    }
    Report("Deleted rows");
}

/// A store that is cut short or has bytes flipped may lose any of its rows, or all of them; what it keeps stays, and
/// what it loses comes from the backend, with a word to the player where the whole game did.
TEST_F(FaultSweepTest, TheStoreCutShortOrWithBytesFlipped) {
    const fs::path store = Data() / "prefs.db";
    const auto judge = [&](const std::string& what, const std::function<void()>& damage) {
        if (!IsChosen(what))
            return;
        damage();
        Start({});
        Judge(what, "", "", {});
    };
    for (int tenths = 0; tenths < 10; ++tenths) {
        judge(fmt::format("cut to {}/10", tenths),
              [&] { fs::resize_file(store, fs::file_size(store) * tenths / 10); });
    }
    for (unsigned seed = 1; seed <= 20; ++seed) {
        judge(fmt::format("bytes flipped with seed {}", seed), [&] {
            std::mt19937 random(seed);
            const auto size = static_cast<unsigned>(fs::file_size(store));
            std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
            for (int flip = 0; flip < 8; ++flip) {
                const std::streamoff at = random() % size;
                file.seekg(at);
                const char byte = static_cast<char>(file.get() ^ (1 + random() % 255));
                file.seekp(at);
                file.put(byte);
            }
        });
    }
    Report("Damaged files");
}

} // namespace
} // namespace Korvel::Drive
