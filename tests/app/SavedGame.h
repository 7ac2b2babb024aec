#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "app/Progress.h"
#include "backend/Faults.h"
#include "data/sync/StoredRecords.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "engine/core/LogHook.h"
#include "engine/storage/Preferences.h"
#include "widgets/popups/DialoguePopup.h"
#include "widgets/popups/PopupService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Drive {

namespace fs = std::filesystem;

/// Games saved by released versions, one folder each, which every later version must load whole.
inline const fs::path Saves = fs::path(VELMORA_PLAY_SCRIPTS).parent_path() / "saves";

/// An hour after the saved games were last played.
inline constexpr std::int64_t LaterThatDay = 1'767'618'000'000;

/// What the player of the save of 1.0.0 has, as Progress gives it.
inline constexpr char SavedProgress[] =
    "127 money, 339 experience, map 1, quests 4: 0-0=Veggies-1 1-0=Flowers-0 2-0=CoffeePots-3 3-0=PiggyBanks-0 "
    "5-0=Flowers-1 6-0=Fruits-1 0-1=Ovens-4 1-1=Jokers-0 3-1=Cakes-1 4-1=Cakes-2 0-2=Splitters-2 2-2=CoffeePots-0 "
    "3-2=Ovens-1 6-2=CoffeePots-4 0-3=Breads-2 1-3=Pans-0 2-3=Breads-2 0-4=Breads-4 6-5=Pans-4 3-6=Money-0 6-6=Eggs-2 "
    "0-8=Fruits-2 1-8=Flowers-2 5-8=Cakes-3 6-8=Yarns-1 ";

/// A copy of a saved game, launched with some of its records changed.
class SavedGameTest : public testing::Test {
protected:
    SavedGameTest() { Restore(); }

    /// The save as it was.
    void Restore() {
        _driver.reset();
        fs::remove_all(Data());
        fs::copy(_save, Data(), fs::copy_options::recursive);
    }

    /// From here on the save is that of a device which is ahead of its backend, as one is while its saves fail: it
    /// has played on from the save into the next room, and the backend still holds the save as it was. Gives what
    /// the player of that device has, as Progress gives it after a start.
    std::string LagTheBackend() {
        Launch({}, [](Backend::Faults& faults) { faults.Fail("SaveUserData", {.Count = 1'000'000}); });
        Play("autoplay 3000 map 2\nautoplay 60\nwait 2");
        _driver->Quit();
        _driver.reset();
        _save = _folder.Path / "lagging";
        fs::copy(Data(), _save, fs::copy_options::recursive);
        // Later than the play, or the game would find its clock gone back.
        _startTime = LaterThatDay + 2 * 3'600'000;
        Launch();
        const std::string progress = ReachHome() ? Progress() : "";
        Restore();
        return progress;
    }

    fs::path Data() const { return _folder.Path / "data"; }

    /// `prepare` may order the backend's faults.
    void Launch(const std::map<std::string, std::string>& changes = {},
                const std::function<void(Backend::Faults&)>& prepare = {}) {
        _driver.reset();
        _told.clear();
        _isIntroShown = false;
        _driver.emplace(
            Merge::Options{.DataDirectory = Data(), .TablesDirectories = _tables, .StartTime = _startTime});
        if (prepare)
            prepare(_driver->Faults());
        _driver->Launch();
        Log::Received().Subscribe([this](const LogEntry& entry) { _log.push_back(entry.Message); });
        for (const auto& [key, text] : changes)
            Preferences::SetString(key, text);
    }

    void Play(const std::string& script) { Script::FromText(script).Run(*_driver); }

    /// As far as the home screen, at rest, closing the popups that show themselves on the way and noting what a
    /// notice that the game was restored, or that its file was replaced, told. False if it never comes.
    bool ReachHome() {
        const Target play("HomePage/PlayButton"), close("PopupsLayer/CloseButton"), ok("DialoguePopup/OkButton"),
            intro("Intro1");
        const auto notice = [&]() -> Ref<Merge::DialoguePopup> {
            const auto dialog = Merge::PopupService::GetPopup<Merge::DialoguePopup>();
            const bool isNotice = dialog && (dialog->Title() == Merge::Localization::GetRestoredTitle() ||
                                             dialog->Title() == Merge::Localization::GetReplacedTitle());
            return ok.TapPoint() && isNotice ? dialog : nullptr;
        };
        for (int popups = 0; popups < 5; ++popups) {
            if (!_driver->WaitUntil(
                    [&] {
                        _isIntroShown |= !intro.VisibleNodes().empty();
                        return play.TapPoint() || close.TapPoint() || notice();
                    },
                    60))
                return false;
            Play("wait 1");
            if (play.TapPoint())
                return true;
            if (const Ref<Merge::DialoguePopup> dialog = notice()) {
                _told.push_back(dialog->Description());
                Play("tap DialoguePopup/OkButton");
            } else if (close.TapPoint()) {
                Play("tap PopupsLayer/CloseButton");
            }
        }
        return false;
    }

    /// Opens the board and lets the bot play on it for a while. True if that changed it.
    bool PlayBoard() {
        Play("tap HomePage/PlayButton\nuntil BackButton\nwait 1");
        const std::string before = BoardText();
        Play("autoplay 20");
        return BoardText() != before;
    }

    bool Logged(const std::string& text) const {
        return std::ranges::any_of(_log, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    static std::vector<std::string> SetAside() {
        std::vector<std::string> keys;
        for (const std::string& key : Preferences::Keys()) {
            if (key.starts_with(Merge::StoredRecords::BackupPrefix))
                keys.push_back(key.substr(std::size(Merge::StoredRecords::BackupPrefix) - 1));
        }
        return keys;
    }

    static std::string Stored(const std::string& key) { return Preferences::GetString(key); }

    TemporaryFolder _folder;
    fs::path _save = Saves / "1.0.0";
    std::int64_t _startTime = LaterThatDay;
    /// What the notices that the game was restored, or its file replaced, said in the last launch.
    std::vector<std::string> _told;
    bool _isIntroShown = false;
    /// Laid over the shipped tables.
    std::vector<fs::path> _tables;
    std::vector<std::string> _log;
    std::optional<Driver> _driver;
};

} // namespace Korvel::Drive
