#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType Type = LogType::Info;
    std::string Message;
    /// For an exception, the callback that it left.
    std::string StackTrace;
    /// The exception itself, for hooks that care about its class.
    std::exception_ptr Exception;
};

/// Where every message and every caught exception goes. See LogHook.h for listening to it.
namespace Log {

void Info(std::string message);
void Warning(std::string message);
void Error(std::string message);
/// Logs the exception that is being handled.
void CurrentException(std::string_view where);

/// Replaces the output, which is standard error for warnings and worse. It outlives a restart of the game.
void SetOutput(std::function<void(const LogEntry&)> output);

/// Runs `work` and gives what it logged, unwritten. The log and its hooks belong to the game's thread, so another
/// thread keeps its entries so, for the game's thread to write with WriteKept.
std::vector<LogEntry> Keep(const std::function<void()>& work);
/// Writes entries that were kept, in their order.
void WriteKept(const std::vector<LogEntry>& entries);

} // namespace Log

/// Runs a callback of the game. An exception that leaves it is logged, and the caller goes on.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        Log::CurrentException(where);
    }
}

} // namespace Korvel::Engine
