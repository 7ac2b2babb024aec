#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "driver/Driver.h"

namespace Korvel::Merge {

/// A tutorial that the player quits at one of its steps, and how it goes on from there.
struct Stop {
    /// Also that of the tree of the screen at the step, once the tutorial has come back.
    std::string Name;
    /// Laid over the tables of a player who has had the first game's lessons.
    std::string Tables;
    std::string Account;
    /// From the launch to the board, before the tutorial is reached.
    std::string Opening = "include open-board.inc";
    /// From the board at rest to the step.
    std::string Reach;
    /// From the step to the tutorial's end.
    std::string Finish;
    /// From the launch after the restart to where the tutorial comes back.
    std::string Return = "until HomePage/PlayButton\ntap HomePage/PlayButton";
};

inline void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.Name;
}

/// Each instantiation of its test lists its stops.
class ResumedTutorial : public testing::TestWithParam<Stop> {
protected:
    /// Lays out the account, and opens the board.
    void Open(const Stop& stop);
    /// As if the text were a script beside the play scripts.
    void Run(const std::string& script);

    std::optional<Drive::Driver> Game;
};

std::string StopName(const testing::TestParamInfo<Stop>& info);

/// A board with room, and an item in the inventory that unpacking lays on cell 0-0.
std::string Unpacking(const std::string& id, int order);
/// From the open board to the tutorial that the unpacked item begins.
inline const std::string Unpack = "include unpack.inc\nexpect visible TutorialPointer";
/// Ends a tutorial whose card stays until it is closed.
inline const std::string CloseCard = "tap TutorialOverlay/CloseButton";

} // namespace Korvel::Merge
