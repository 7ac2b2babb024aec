#pragma once

#include <string>

/// The identifier that the device signs in with. It has a file of its own, so it outlives a reset of the preferences.
namespace Korvel::Merge::GameUtilities {

/// Empty if none is stored.
std::string GetDeviceID();
void SetDeviceID(const std::string& id);
/// Stores and returns the identifier that the platform gives this device.
std::string SetRandomDeviceID();

} // namespace Korvel::Merge::GameUtilities
