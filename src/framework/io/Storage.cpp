/*
 * Keeps each value in a file named after its key, and runs each file operation through WithFile,
 * which builds the name and logs exceptions instead of passing them on.
 */
#include "framework/io/Storage.h"

#include <fmt/format.h>

#include "engine/storage/DataFolder.h"
#include "framework/core/Debugger.h"

namespace Korvel::Storage {

namespace {

void WithFile(std::string_view key, const auto& operation) {
    try {
        operation(fmt::format("keychain-{}.dat", key));
    } catch (const std::exception& failure) {
        Debugger::LogError(failure.what());
    }
}

} // namespace

std::string GetValue(std::string_view key) {
    // Stays empty if the read throws, so a failed read looks like a missing value.
    std::string value;
    WithFile(key, [&](const std::string& file) { value = DataFolder::ReadFile(file).value_or(""); });
    return value;
}

void SetValue(std::string_view key, std::string_view value) {
    WithFile(key, [&](const std::string& file) { DataFolder::WriteFile(file, value); });
}

void DeleteValue(std::string_view key) {
    WithFile(key, DataFolder::DeleteFile);
}

} // namespace Korvel::Storage
