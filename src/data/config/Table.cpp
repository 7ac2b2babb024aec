/*
 * Builds the shipped file's name from the enum value: Table::Maps reads Maps.json.
 */
#include "data/config/Table.h"

#include "framework/io/FileSystem.h"

namespace Korvel::Merge {

std::string ReadShippedTable(Table table) {
    return FileSystem::ReadAllText(fmt::format("assets://tables/{}.json", EnumName(table)));
}

} // namespace Korvel::Merge
