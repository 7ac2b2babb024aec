#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Korvel::Backend {

/// A request makes no sense or may not be carried out. Whatever it had changed is rolled back.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::int64_t Hour = 3'600'000;

/// Throws RequestError, naming `what`, for text that is not a JSON object.
Json ParseObject(std::string_view text, std::string_view what);
std::string ToText(const Json& json);

/// The whole number that a stored text holds. A text that holds none, or one past 64 bits, is logged as `what` and
/// read as none, since no value in the file may stop a start.
std::optional<std::int64_t> ReadInteger(const std::optional<std::string>& text, std::string_view what);

/// The same for a stored text of JSON.
std::optional<Json> ReadStored(const std::string& text, std::string_view what);

/// From milliseconds since 1970 to "2026-01-05T12:00:00Z". Such texts sort as their dates do.
std::string ToDateText(std::int64_t time);

/// What a call was sent with: the device's date, as milliseconds since 1970, and its country.
struct Sender {
    std::int64_t Time = 0;
    std::string Country;

    /// The game's own, at this moment. Only the game's thread may read them, since its clock moves with its frames.
    static Sender Now();
};

/// The sender of the call that this thread carries out, or else, outside a call, the game's own now.
Sender CallSender();
/// The date of CallSender.
std::int64_t Now();

/// Gives the sender of a call to CallSender on this thread, for as long as it lives.
class CarryingOut {
public:
    explicit CarryingOut(Sender sender);
    CarryingOut(const CarryingOut&) = delete;
    CarryingOut& operator=(const CarryingOut&) = delete;
    ~CarryingOut();
};

} // namespace Korvel::Backend
