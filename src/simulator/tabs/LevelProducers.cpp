/*
 * Holds two tables of owned producers for the test tabs. Load passes the shipped texts to the data
 * service and then copies the tables that the service offers, so it has to run before the tabs
 * look anything up.
 */
#include "simulator/tabs/LevelProducers.h"

#include "data/sync/AdminDataService.h"
#include "engine/core/Assets.h"
#include "engine/core/Statics.h"

namespace Korvel::Merge::Test {

namespace LevelProducers {

namespace {

Static<Table> items;
Static<Table> extraItems;

} // namespace

const Table& Items() {
    return *items;
}

const Table& ExtraItems() {
    return *extraItems;
}

void Load(AdminDataService& service) {
    // The texts must be set before the tables are fetched. A table that the service does not have
    // is replaced by an empty one, so no entries of an earlier load remain.
    service.SetTestProducersJson(Assets::ReadText("simulator/TestProducers.json"),
                                 Assets::ReadText("simulator/ExtraTestProducers.json"));
    *items = service.GetTestProducers() ? *service.GetTestProducers() : Table();
    *extraItems = service.GetExtraTestProducers() ? *service.GetExtraTestProducers() : Table();
}

} // namespace LevelProducers

} // namespace Korvel::Merge::Test
