#pragma once

#include <string_view>

#include "engine/core/Json.h"

/// The record of what the stand-ins for outside services were asked to do: one line of JSON for each call, in the data
/// folder. Keys, passwords and tokens do not belong in it.
namespace Korvel::Engine::ServicesLog {

inline constexpr std::string_view FileName = "services.log";
/// A file that has grown past this takes the place of the previous one, "services.log.1".
inline constexpr std::size_t MaxBytes = 1 << 20;

/// Never throws: a line that cannot be written is lost, with a warning the first time.
void Write(std::string_view service, std::string_view call, const Json& args);
void Write(std::string_view service, std::string_view call);

} // namespace Korvel::Engine::ServicesLog
