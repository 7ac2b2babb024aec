#pragma once

#include "app/Options.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"

namespace Korvel::Merge {

/// Who is playing: a person at a window, or a script, which must touch nothing outside its data folder.
enum class Player { Person, Script };

/// One launch of the game, put together from the engine, the device, the backend and the scenes.
/// Destroying it without Quit is like pulling the plug: nothing more reaches the disk.
class Game {
public:
    /// Throws, with one line for the player, if the game cannot start.
    Game(const Options& options, Player player, Time::Source time);
    ~Game();

    Application& Loop() { return _application; }
    void Quit();

private:
    Application _application;
};

} // namespace Korvel::Merge
