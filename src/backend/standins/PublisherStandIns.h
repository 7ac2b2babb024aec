#pragma once

namespace Korvel::Backend {

/// Installs the stand-ins for the publisher's object store and for the device's secure storage. Both keep their files
/// in the data folder, where only the owner can read them.
void InstallPublisherStandIns();

} // namespace Korvel::Backend
