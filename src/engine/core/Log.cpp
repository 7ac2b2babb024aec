/*
 * Funnels log calls into Write, which hands an entry either to the list this thread is keeping or
 * to the output and then the event's handlers. Keep installs such a list while its work runs.
 * WriteKept sends the entries through Write again, so inside another Keep they land in that outer
 * list.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/LogHook.h"
#include "engine/core/Statics.h"

namespace Korvel::Engine::Log {

namespace {

std::function<void(const LogEntry&)> replacedOutput;
Static<Event<const LogEntry&>> received;
bool isRaising = false;
/// Where this thread's entries are kept, if it keeps them.
thread_local std::vector<LogEntry>* kept = nullptr;

void Write(const LogEntry& entry) {
    if (kept) {
        kept->push_back(entry);
        return;
    }
    if (replacedOutput)
        replacedOutput(entry);
    else if (entry.Type != LogType::Info)
        fmt::print(stderr, "{}{}{}\n", entry.Message, entry.StackTrace.empty() ? "" : " in ", entry.StackTrace);

    // An entry logged by a handler has already been written by now and stops here, which prevents
    // endless recursion.
    if (std::exchange(isRaising, true))
        return;
    received->RaiseGuarded("the log hook", entry);
    isRaising = false;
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
        // A bare throw needs an exception in flight and otherwise terminates the program, so call
        // this only while one is being handled.
        throw;
    } catch (const std::exception& error) {
        entry.Message = error.what();
    } catch (...) {
    }
    Write(entry);
}

Event<const LogEntry&>& Received() {
    return *received;
}

void SetOutput(std::function<void(const LogEntry&)> output) {
    replacedOutput = std::move(output);
}

std::vector<LogEntry> Keep(const std::function<void()>& work) {
    std::vector<LogEntry> entries;
    std::vector<LogEntry>* const outer = std::exchange(kept, &entries);
    try {
        work();
    } catch (...) {
        // The list is a local about to be destroyed, so the pointer must be restored before the
        // exception leaves; the entries gathered so far are lost.
        kept = outer;
        throw;
    }
    kept = outer;
    return entries;
}

void WriteKept(const std::vector<LogEntry>& entries) {
    for (const LogEntry& entry : entries)
        Write(entry);
}

} // namespace Korvel::Engine::Log
