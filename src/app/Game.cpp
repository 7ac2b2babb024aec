#include "app/Game.h"

#include <climits>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend/EmbeddedBackend.h"
#include "backend/standins/AnalyticsStandIns.h"
#include "backend/standins/LocalAdMediation.h"
#include "backend/standins/LocalDeviceServices.h"
#include "backend/standins/LocalStore.h"
#include "backend/standins/PublisherStandIns.h"
#include "data/config/Table.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/core/JsonParser.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Artwork.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/serialization/EnumName.h"
#include "scenes/Scenes.h"
#include "scenes/flow/SplashTemplate.h"
#include "scenes/services/AdvertTemplates.h"

namespace Korvel::Merge {

namespace {

void ConfigureDevice(const Options& options, Player player) {
    Device::Settings settings = player == Player::Person ? Device::DesktopSettings() : Device::Settings();
    if (!options.Language.empty())
        settings.Language = options.Language;
    if (!options.Country.empty())
        settings.Country = options.Country;
    Device::Configure(std::move(settings));
}

/// The folders of the assets that a `--tables` file may stand in for.
constexpr const char* OverlaidFolders[]{"tables", "backend", "simulator"};

/// The file that a `--tables` file stands in for, if any.
std::optional<std::string> OverlaidAsset(const std::filesystem::path& file) {
    for (const char* folder : OverlaidFolders) {
        const std::string name = fmt::format("{}/{}", folder, file.filename().string());
        if (Assets::Find(name))
            return name;
    }
    return std::nullopt;
}

/// "an object", "a number" and so on.
std::string KindOf(const Json& value) {
    const std::string name = value.type_name();
    return (name.find_first_of("aeiou") == 0 ? "an " : "a ") + name;
}

/// A table must be JSON of the form of the one that it replaces. The game keeps its numbers in 32 bits, and a balance
/// of coins, energy or diamonds, a price or a reward is never negative. A table that says otherwise fails at the
/// start, by its file and key, rather than somewhere in the game.
void CheckTable(const std::filesystem::path& file) {
    const auto refuse = [&](std::string_view reason) {
        return AssetError(fmt::format("--tables: {}: {}", file.string(), reason));
    };
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    Json tree;
    try {
        tree = JsonParser::Parse(text.str());
    } catch (const MalformedJson& error) {
        throw refuse(error.what());
    }
    if (const auto shipped = OverlaidAsset(file)) {
        const Json original = Assets::ReadJson(*shipped);
        if (original.type() != tree.type())
            throw refuse(fmt::format("it is {}, where the game expects {}", KindOf(tree), KindOf(original)));
    }
    const bool isAllAmounts = file.filename() == "Currencies.json" || file.filename() == "Prices.json";
    const std::function<void(const Json&, const std::string&, bool)> check = [&](const Json& value,
                                                                                 const std::string& key, bool isAmount) {
        if (value.is_number()) {
            const double number = value.get<double>();
            if (number > INT_MAX || number < INT_MIN)
                throw refuse(fmt::format("{} is {}, which is out of range", key, value.dump()));
            if (isAmount && number < 0)
                throw refuse(fmt::format("{} is {}, and an amount cannot be negative", key, value.dump()));
        } else if (value.is_structured()) {
            for (const auto& item : value.items())
                check(item.value(), key + '/' + item.key(), isAllAmounts || item.key() == "A" || item.key() == "Amount");
        }
    };
    check(tree, "", isAllAmounts);
}

void OverlayTables(const std::filesystem::path& directory) {
    if (!std::filesystem::is_directory(directory))
        throw AssetError("--tables: " + directory.string() + " is not a folder");
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == ".json")
            CheckTable(entry.path());
    }
    for (const char* folder : OverlaidFolders)
        Assets::Overlay(folder, directory);
}

/// The backend would serve the others without a word, and the game would play on with a hole in its rules.
void RequireTables() {
    for (const Table table : EnumValues<Table>())
        ReadShippedTable(table);
}

void InstallDeviceStandIns() {
    Sdk::Install<IAdMediation>(std::make_shared<Backend::LocalAdMediation>(ShowAdvertCard));
    Sdk::Install<ILocalNotifications>(std::make_shared<Backend::LocalNotifications>());
    Sdk::Install<IPushMessaging>(std::make_shared<Backend::LocalPushMessaging>());
    Sdk::Install<IScreenRecording>(std::make_shared<Backend::LocalScreenRecording>());
    Sdk::Install<IStoreReview>(std::make_shared<Backend::LocalStoreReview>());
}

/// A developer's scene may overwrite what is saved, so it stays out of the player's folder unless it is sent there.
std::filesystem::path DataDirectory(const Options& options) {
    if (!options.DataDirectory.empty())
        return options.DataDirectory;
    const bool isPlayersGame = options.Scene.empty() || options.Scene == "loading" || options.Scene == "game";
    return DataFolder::DefaultPath().concat(isPlayersGame ? "" : "-dev");
}

} // namespace

Game::Game(const Options& options, Player player, Time::Source time, std::shared_ptr<Backend::Faults> faults) {
    Time::SetSource(std::move(time));
    const std::uint64_t seed = options.Seed ? *options.Seed : std::random_device()();
    Random::Seed(seed);
    ConfigureDevice(options, player);
    std::ranges::for_each(options.TablesDirectories, OverlayTables);
    RequireTables();

    DataFolder::Open(DataDirectory(options));
    // An identifier that cannot be read, as when a folder stands in the way of its file, would sign the device in to
    // another account; the start stops instead, with the reason.
    Device::UniqueIdentifier();
    Preferences::Open(DataFolder::Path() / "prefs.db");
    // A remote service does its work while the game's frames go on, and so does the backend in a window.
    _backend = std::make_shared<Backend::EmbeddedBackend>(Backend::EmbeddedBackend::Options{
        .File = options.BackendFile.empty() ? DataFolder::Path() / "backend.db" : options.BackendFile,
        .Seed = seed,
        .Faults = std::move(faults),
        .OwnThread = player == Player::Person || options.BackendThread,
    });
    try {
        Sdk::Install<IBackendClient>(_backend);
        Sdk::Install<IStoreService>(std::make_shared<Backend::LocalStore>(_backend));
        InstallDeviceStandIns();
        Backend::InstallAnalyticsStandIns();
        Backend::InstallPublisherStandIns();

        if (player == Player::Person)
            AudioDevice::Open();

        RegisterScenes();
        if (options.Scene.empty() || options.Scene == "loading") {
            // The loading scene's connection popup has an emoji, and sizing the first one looks for the emoji font
            // among all the system's: the frame that makes the scene waited 11 ms for it.
            Artwork::FindEmojiFont();
            WarmSplash();
            // And building the game scene sized some hundreds of pictures, each from its file, for a third of its
            // frame: their files are read on another thread while the loading screen shows.
            ArtLibrary::ReadAhead();
        }
        if (options.Scene.empty())
            Scene::Current().Load(0);
        else
            Scene::Current().Load(options.Scene);
    } catch (...) {
        _backend->Stop();
        throw;
    }
}

// The backend's thread ends before the application forgets the state that a call may be using.
Game::~Game() {
    _backend->Stop();
}

void Game::Quit() {
    _application.Shutdown();
}

} // namespace Korvel::Merge
