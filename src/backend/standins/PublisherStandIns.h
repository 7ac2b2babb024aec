#pragma once

namespace Korvel::Backend {

/// Installs the stand-ins for the publisher's object store and adverts, and for the device's secure storage. Their
/// files are in the data folder, where only the owner can read them.
void InstallPublisherStandIns();

} // namespace Korvel::Backend
