/*
 * Turns each call into a line of JSON, appends it to the log through DataFolder, and moves the log
 * aside once it has grown too big.
 */
#include "engine/sdk/ServicesLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/DataFolder.h"

namespace Korvel::Engine::ServicesLog {

namespace {

Static<bool> hasWarned;

} // namespace

void Write(std::string_view service, std::string_view call, const Json& args) {
    const Json entry{{"service", service}, {"call", call}, {"args", args}};
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    try {
        // The size is checked after appending, so the line that crosses the limit stays in the old
        // file.
        if (DataFolder::AppendToFile(FileName, line) > MaxBytes)
            DataFolder::RenameFile(FileName, std::string(FileName) + ".1");
    } catch (const StorageError& error) {
        if (!std::exchange(*hasWarned, true))
            Log::Warning(error.what());
    }
}

void Write(std::string_view service, std::string_view call) {
    Write(service, call, Json::object());
}

} // namespace Korvel::Engine::ServicesLog
