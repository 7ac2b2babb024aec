#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"

namespace Korvel::Backend {
class EmbeddedBackend;
class Faults;
} // namespace Korvel::Backend

namespace Korvel::Merge {

/// Who is playing: a person at a window, or a script, which must touch nothing outside its data folder.
enum class Player { Person, Script };

/// One launch of the game, put together from the engine, the device, the backend and the scenes.
/// Destroying it without Quit is like pulling the plug: nothing more reaches the disk.
class Game {
public:
    /// Throws, with one line for the player, if the game cannot start.
    Game(const Options& options, Player player, Time::Source time, std::shared_ptr<Backend::Faults> faults = {});
    ~Game();

    Application& Loop() { return _application; }
    Backend::EmbeddedBackend& GetBackend() { return *_backend; }
    void Quit();

private:
    Application _application;
    std::shared_ptr<Backend::EmbeddedBackend> _backend;
};

} // namespace Korvel::Merge
