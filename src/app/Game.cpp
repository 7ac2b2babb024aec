#include "app/Game.h"

#include <random>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"

namespace Korvel::Merge {

Game::Game(const Options& options, Player player, Time::Source time) {
    Time::SetSource(std::move(time));
    Random::Seed(options.Seed ? *options.Seed : std::random_device()());

    if (player == Player::Person)
        AudioDevice::Open();

    RegisterScenes();
    if (options.Scene.empty())
        Scene::Current().Load(0);
    else
        Scene::Current().Load(options.Scene);
}

Game::~Game() = default;

void Game::Quit() {
    _application.Shutdown();
}

} // namespace Korvel::Merge
