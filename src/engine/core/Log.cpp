#include "engine/core/Log.h"

#include <cstdio>

#include <fmt/format.h>

namespace Korvel::Engine::Log {

namespace {

std::function<void(const LogEntry&)> replacedOutput;

void Write(const LogEntry& entry) {
    if (replacedOutput)
        replacedOutput(entry);
    else if (entry.Type != LogType::Info)
        fmt::print(stderr, "{}{}{}\n", entry.Message, entry.StackTrace.empty() ? "" : " in ", entry.StackTrace);
}

} // namespace

void Info(std::string message) {
    Write({LogType::Info, std::move(message)});
}

void Warning(std::string message) {
    Write({LogType::Warning, std::move(message)});
}

void Error(std::string message) {
    Write({LogType::Error, std::move(message)});
}

void CurrentException(std::string_view where) {
    LogEntry entry{LogType::Exception, "Unknown exception", std::string(where), std::current_exception()};
    try {
        throw;
    } catch (const std::exception& error) {
        entry.Message = error.what();
    } catch (...) {
    }
    Write(entry);
}

void SetOutput(std::function<void(const LogEntry&)> output) {
    replacedOutput = std::move(output);
}

} // namespace Korvel::Engine::Log
