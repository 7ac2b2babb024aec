/*
 * Serves the configuration tables from memory. Initialize starts a coroutine that waits a frame,
 * fills in the tables nobody has supplied, and raises Completed; until then GetJson throws for a
 * table that is not there. The lists of test producers are kept as text and parsed when first
 * asked for.
 */
#include "data/sync/AdminDataService.h"

#include "data/network/NetworkManager.h"
#include "framework/cache/CacheSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

void AdminDataService::Initialize() {
    CoroutineManager::StartCoroutine(Start(this));
}

void AdminDataService::NetworkManager_Authenticated() {
    // Unsubscribing keeps a later sign-in from starting the load again.
    NetworkManager::Current()->Authenticated.Unsubscribe(this, &AdminDataService::NetworkManager_Authenticated);
    OnAuthenticated();
}

Routine AdminDataService::Start(Ref<AdminDataService> service) {
    // Held across the wait, so that the service still exists for the calls after it.
    const auto keptAlive = service->KeepAlive();
    // Code that follows Initialize in the same frame can still subscribe to Completed or call
    // SetJson.
    co_await Wait::NextFrame();
    service->GetDatas();
    service->Completed.Raise(service);
}

void AdminDataService::GetDatas() {
    for (Table table : EnumValues<Table>()) {
        // A table supplied through SetJson is kept.
        if (!_datas.contains(table))
            _datas[table] = ReadShippedTable(table);
    }
}

std::string AdminDataService::GetJson(Table table) {
    const auto text = _datas.find(table);
    if (text == _datas.end())
        throw std::out_of_range(fmt::format("The table {} has not been loaded.", EnumName(table)));
    return text->second;
}

void AdminDataService::Reset(ResetCallback callback) {
    SerializeDataService::Reset(std::move(callback));
    // IsInitialized is false from here until a table is there again.
    _datas.clear();
    _testProducers.reset();
}

auto AdminDataService::GetTestProducers() -> std::shared_ptr<const ChainLists> {
    if (!_testProducers)
        _testProducers = CacheSystem::Serializer().Deserialize<ChainLists>(_testProducersJson);
    return _testProducers;
}

auto AdminDataService::GetExtraTestProducers() -> std::shared_ptr<const ChainLists> {
    if (!_extraTestProducers)
        _extraTestProducers = CacheSystem::Serializer().Deserialize<ChainLists>(_extraTestProducersJson);
    return _extraTestProducers;
}

void AdminDataService::SetTestProducersJson(std::string json, std::string extraJson) {
    _testProducersJson = std::move(json);
    _extraTestProducersJson = std::move(extraJson);
    // Makes the getters parse the new texts.
    _testProducers = _extraTestProducers = nullptr;
}

} // namespace Korvel::Merge
