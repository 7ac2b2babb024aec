#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include "board/Board.h"
#include "board/BoardRecordService.h"
#include "data/items/ItemData.h"
#include "data/player/BoardPlayerData.h"
#include "data/player/PlayerData.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "driver/Target.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {
namespace {

/// The board's text as the serializer gives it for the whole board at once.
std::string WholeBoard() {
    BoardPlayerData::Cells cells;
    for (const auto& [coord, record] : Drive::FindBoard()->Datas())
        cells[CoordFormat::Get(coord)] = record;
    return CacheSystem::Serializer().Serialize(cells);
}

/// The board's row in the file.
std::string StoredRow() {
    SQLite::Database file((DataFolder::Path() / "prefs.db").string());
    SQLite::Statement row(file, "SELECT value FROM prefs WHERE key = ?");
    row.bind(1, BoardPlayerData::StorageKey);
    return row.executeStep() ? row.getColumn(0).getString() : "";
}

TEST(BoardSave, WritesOnlyTheCellsThatChangedAndStoresWhatAWholeWriteWould) {
    const std::filesystem::path scripts = VELMORA_PLAY_SCRIPTS;
    Drive::Driver game(Options{.TablesDirectories = {scripts / "tables/quiet"}});
    game.Launch();
    for (const char* script : {"late-game.inc", "start.inc"})
        Drive::Script::FromFile(scripts / script).Run(game);
    const auto play = [&](const std::string& script) { Drive::Script::FromText(script).Run(game); };
    auto& service = dynamic_cast<JsonRecordService&>(BoardRecordService::Current());
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        service.Save(true);
        Preferences::Commit();
        EXPECT_EQ(PlayerData::Board().JSON(), WholeBoard());
        EXPECT_EQ(StoredRow(), CacheSystem::Serializer().Serialize(PlayerData::Board()));
    };
    check("on opening");

    // Nothing has changed since: no cell is turned into text again, and the row stays as it was.
    const int written = service.WrittenCells();
    const std::string stored = Preferences::GetString(BoardPlayerData::StorageKey);
    service.Save(true);
    EXPECT_EQ(service.WrittenCells(), written);
    EXPECT_EQ(Preferences::GetString(BoardPlayerData::StorageKey), stored);

    // A merge empties one cell and changes another.
    play("drag 0-0 1-0\nwait 1");
    check("after a merge");
    EXPECT_EQ(service.WrittenCells(), written + 2);
    EXPECT_THAT(PlayerData::Board().JSON(), testing::HasSubstr(R"("0-0":null,"1-0":{"I":"Eggs","O":1)"));

    // Producers, bubbles, obstacles, sales and prices that fall with time each change their cells in their own ways.
    play("monkey 100\nautoplay 300");
    check("after play");
}

} // namespace
} // namespace Korvel::Merge
