#pragma once

#include <string_view>

/// How much the backend takes in one save, or in one batch of telemetry.
namespace Korvel::Merge::Payload {

inline constexpr int MaxSize = 9999;

/// The backend counts one byte for each UTF-16 unit.
constexpr int SizeOf(std::string_view text) {
    int size = 0;
    for (const unsigned char byte : text) {
        const bool continuesLetter = (byte & 0xC0) == 0x80;
        const bool needsTwoUnits = byte >= 0xF0;
        size += continuesLetter ? 0 : needsTwoUnits ? 2 : 1;
    }
    return size;
}

} // namespace Korvel::Merge::Payload
