/*
 * Sets up the cache, its serializer and the shipped tables for tests that need game data but no
 * backend. The constructor fills every table before it hands them to DataService, and a test can
 * replace one afterwards because both share the same Tables object.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/config/DataService.h"
#include "data/sync/AdminDataService.h"
#include "engine/scene/Application.h"
#include "framework/cache/CacheSystem.h"
#include "framework/cache/PlayerPrefsDataStorage.h"
#include "framework/serialization/JsonSerializer.h"

namespace Korvel::Merge {

/// One run of the game on the shipped tables, any of which a test may replace with `Tables->SetJson`.
class WithTables : public testing::Test {
protected:
    WithTables() {
        using namespace Serialization;
        CacheSystem::Initialize(std::make_shared<JsonSerializer>(JsonSerializerSettings{.OmitNulls = true}),
                                std::make_shared<PlayerPrefsDataStorage>());
        for (Table table : EnumValues<Table>())
            Tables->SetJson(table, ReadShippedTable(table));
        DataService::Initialize(Tables);
    }

    template <class T>
    static std::shared_ptr<T> Parse(std::string_view json) {
        // Goes through the cache's own serializer, so tests see the format of stored records, with
        // nulls left out.
        return CacheSystem::Serializer().Deserialize<T>(json);
    }
    template <class T>
    static std::string Write(const T& value) {
        return CacheSystem::Serializer().Serialize(value);
    }

    // Declared first, so that the application exists before the constructor body uses the cache
    // and is destroyed after the tables.
    Application App;
    std::shared_ptr<AdminDataService> Tables = std::make_shared<AdminDataService>();
};

} // namespace Korvel::Merge
