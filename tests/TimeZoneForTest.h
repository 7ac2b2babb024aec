#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Korvel {

/// The device's time zone while the test runs. The runner's own comes back after, so that no test reads a clock that
/// depends on where it happens to run, nor leaves its zone to the next.
class TimeZoneForTest {
public:
    explicit TimeZoneForTest(const char* zone) {
        if (const char* runners = std::getenv("TZ"))
            _runners = runners;
        setenv("TZ", zone, 1);
    }
    TimeZoneForTest(const TimeZoneForTest&) = delete;
    ~TimeZoneForTest() {
        if (_runners)
            setenv("TZ", _runners->c_str(), 1);
        else
            unsetenv("TZ");
    }

private:
    std::optional<std::string> _runners;
};

} // namespace Korvel
