#pragma once

#include <map>

#include "data/config/SerializeDataService.h"
#include "engine/core/Routine.h"

namespace Korvel::Merge {

/// The configuration of the balancing simulator: tables in memory, and nothing is saved.
class AdminDataService : public SerializeDataService {
public:
    /// Loads the shipped tables, on the routine host, and raises Completed a frame later.
    void Initialize();
    /// For starting after a sign-in, whose result does not matter.
    void OnAuthenticated() { Initialize(); }
    /// The same as a handler of the backend client's Authenticated, which it leaves after one call.
    void NetworkManager_Authenticated();

    bool IsInitialized() const override { return !_datas.empty(); }
    /// Throws for a table that has no text.
    std::string GetJson(Table table) override;
    /// Supplies a table in place of the shipped one. It counts if it is there before the table is first read.
    void SetJson(Table table, std::string json) { _datas[table] = std::move(json); }
    void Reset(ResetCallback callback = {}) override;

    /// Lists of producers to try out, by name; null if none were given.
    std::shared_ptr<const ChainLists> GetTestProducers();
    std::shared_ptr<const ChainLists> GetExtraTestProducers();
    void SetTestProducersJson(std::string json, std::string extraJson);

    Event<AdminDataService&> Completed;

private:
    static Routine Start(Ref<AdminDataService> service);
    void GetDatas();
    void OnSaved(DateTime, SaveCallback) override {}

    std::map<Table, std::string> _datas;
    std::shared_ptr<const ChainLists> _testProducers;
    std::shared_ptr<const ChainLists> _extraTestProducers;
    std::string _testProducersJson;
    std::string _extraTestProducersJson;
};

} // namespace Korvel::Merge
