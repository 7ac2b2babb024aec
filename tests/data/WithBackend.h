/*
 * Plays successive runs of the game's data layer against an embedded backend. Launch ends the
 * previous run and rebuilds the application, storage and server; Start then creates the service,
 * connects its events to Outcome and steps frames until one fires. The folder and the faults
 * outlive a launch, so saved records, backend data and queued failures carry over to the next run,
 * and only StartOver replaces them.
 */
#pragma once

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "TemporaryFolder.h"
#include "backend/EmbeddedBackend.h"
#include "backend/Operator.h"
#include "data/config/DataService.h"
#include "data/network/NetworkManager.h"
#include "data/network/PlayFabNetwork.h"
#include "data/sync/RemoteDataService.h"
#include "data/sync/StoredRecords.h"
#include "engine/core/Assets.h"
#include "engine/core/LogHook.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/cache/PlayerPrefsDataStorage.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/serialization/JsonSerializer.h"

namespace Korvel::Merge {

/// Runs of the data layer, one after another, on a real data folder and against the real backend.
class WithBackend : public testing::Test {
protected:
    WithBackend() { Launch(); }

    /// Quits the run that is going on, and gets as far as the loading scene would before it signs in.
    void Launch(double secondsLater = 0) {
        // The first launch uses the default clock; later ones continue from the time of the old
        // run plus secondsLater, read before that application is gone.
        Time::Source time;
        if (App) {
            App->Shutdown();
            time.LaunchUtcMilliseconds = Time::UtcMilliseconds() + std::llround(secondsLater * 1000);
        }
        // The service goes before the server, and both go before the application they ran in is
        // replaced.
        Service.reset();
        Server.reset();
        App.emplace();
        Time::SetSource(time);
        // An exception in the log fails the test, even if the game recovers from it.
        Log::Received().Subscribe(
            [](const LogEntry& entry) { EXPECT_NE(entry.Type, LogType::Exception) << entry.Message; });

        // Table files written to the folder take the place of the shipped ones.
        Assets::Overlay("tables", Folder->Path);
        DataFolder::Open(Folder->Path);
        Preferences::Open(Folder->Path / "prefs.db");
        // The same database file and the shared Faults object connect each new server to what came
        // before.
        Server = std::make_shared<Backend::EmbeddedBackend>(
            Backend::EmbeddedBackend::Options{.File = Folder->Path / "backend.db", .Faults = Faults});
        Sdk::Install<IBackendClient>(Server);
        // The request log spans all runs, so its last number is kept to tell this run's requests
        // apart; it is 0 for an empty log.
        _launchRequest = Server->GetStore().Run("SELECT ifnull(max(seq), 0) AS seq FROM requests")[0]["seq"];

        using namespace Serialization;
        CacheSystem::Initialize(std::make_shared<JsonSerializer>(JsonSerializerSettings{.OmitNulls = true}),
                                std::make_shared<PlayerPrefsDataStorage>());
        Scene::Root().AddChild("NetworkManager")->Add<NetworkManager>();
        CoroutineManager::Initialize(Scene::Root().AddChild("Host")->Add<BaseComponent>());
    }

    /// Runs the start-up until its first outcome, which it returns, or for a minute.
    std::string Start() {
        Service = std::make_shared<RemoteDataService>();
        // Handlers are attached before Initialize, so that no outcome is missed.
        Service->Completed.Subscribe([this] {
            DataService::Initialize(Service);
            Outcome = "completed";
        });
        Service->Banned.Subscribe([this] { Outcome = "banned"; });
        Service->Maintenance.Subscribe([this] { Outcome = "maintenance"; });
        Service->UserMaintenance.Subscribe([this] { Outcome = "user maintenance"; });
        Service->NeedDeleted.Subscribe([this] { Outcome = "deleted"; });
        Service->Error.Subscribe(
            [this](SerializeDataService&, const std::string& title) { Outcome = "error: " + title; });
        Service->NeedUpdated.Subscribe(
            [this](SerializeDataService&, bool isMandatory) { Outcome = isMandatory ? "must update" : "may update"; });
        // Damaged records have to be set aside before the service reads them.
        StoredRecords::Repair();
        Service->Initialize();
        return NextOutcome();
    }

    std::string NextOutcome() {
        // Forgets the previous outcome first. 600 steps of 0.1 s make a minute, after which the
        // result is an empty string.
        Outcome.clear();
        for (int step = 0; step < 600 && Outcome.empty(); ++step)
            App->Step(0.1);
        return Outcome;
    }

    std::string Restart(double secondsLater = 0) {
        Launch(secondsLater);
        return Start();
    }

    /// Begins again with another device, another backend and the shipped tables.
    void StartOver() {
        // The old folder stays alive until this function returns, because Launch still has to shut
        // down the run that uses it.
        const auto old = std::exchange(Folder, std::make_unique<TemporaryFolder>());
        *Faults = {};
        Launch();
    }

    /// The keys of the delta that a periodic save sends, if it sends one.
    std::vector<std::string> Save() {
        // The start-up may have saved already, so only a request added since this count is
        // reported. A save that the backend failed counts too.
        const std::size_t before = Requests("SaveUserData").size();
        Service->Save(DateTime(2026, 1, 5));
        App->Step();
        const std::vector<Json> saves = Requests("SaveUserData");
        return saves.size() == before ? std::vector<std::string>()
                                      : JsonEditableData(saves.back()["Data"].get<std::string>()).Keys();
    }

    /// The bodies of this run's requests of that name.
    std::vector<Json> Requests(const char* name) {
        return Bodies(
            Server->GetStore().Run("SELECT body FROM requests WHERE name = ? AND seq > ?", {name, _launchRequest}));
    }
    // Unlike Requests, this covers earlier runs on the same backend as well.
    std::vector<Json> Events(const char* name) {
        return Bodies(Server->GetStore().Run("SELECT body FROM events WHERE name = ?", {name}));
    }

    // Acts on the player who belongs to this device.
    Backend::Operator Operator() { return {*Server, PlayFabNetwork::GetDeviceID()}; }

    void SetTable(const std::string& key, const std::string& json) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Launch reads it. Service is null afterwards until the next Start.
        std::ofstream(Folder->Path / (key + ".json")) << json;
        Launch();
    }

    // Members are destroyed in reverse order, so the folder goes last, after everything that keeps
    // files open in it.
    std::unique_ptr<TemporaryFolder> Folder = std::make_unique<TemporaryFolder>();
    std::shared_ptr<Backend::Faults> Faults = std::make_shared<Backend::Faults>();
    std::optional<Application> App;
    std::shared_ptr<Backend::EmbeddedBackend> Server;
    std::shared_ptr<RemoteDataService> Service;
    std::string Outcome;

private:
    static std::vector<Json> Bodies(const std::vector<Json>& rows) {
        std::vector<Json> bodies;
        for (const Json& row : rows)
            bodies.push_back(Json::parse(row["body"].get<std::string>()));
        return bodies;
    }

    std::int64_t _launchRequest = 0;
};

} // namespace Korvel::Merge
