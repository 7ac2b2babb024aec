#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/ServicesLog.h"
#include "engine/storage/DataFolder.h"

namespace Korvel {

/// The calls that the stand-ins have logged since the last time this was asked.
inline std::vector<Json> TakeServiceCalls() {
    std::istringstream log(DataFolder::ReadFile(ServicesLog::FileName).value_or(""));
    DataFolder::DeleteFile(ServicesLog::FileName);
    std::vector<Json> calls;
    for (std::string line; std::getline(log, line);)
        calls.push_back(Json::parse(line));
    return calls;
}

} // namespace Korvel
