#pragma once

#include <functional>
#include <string>

#include "backend/Account.h"

namespace Korvel::Backend {

class EmbeddedBackend;

/// What the people who run the game can do to the account of a device, which need not have signed in yet. An edit that
/// makes no sense throws and changes nothing.
class Operator {
public:
    Operator(EmbeddedBackend& backend, std::string deviceId) : _backend(backend), _deviceId(std::move(deviceId)) {}

    void Tag(const std::string& tag);
    void Ban();
    /// From now on the account's saves are refused.
    void Suspect();
    /// Sets one member of the read-only "Settings".
    void SetSetting(const std::string& key, const std::string& json);
    /// Writes one key as a save would, so that the device downloads at its next start.
    void SetData(const std::string& key, const std::string& json);
    void SendMessage(const std::string& json);

private:
    void Edit(const std::function<void(Account&)>& edit);

    EmbeddedBackend& _backend;
    std::string _deviceId;
};

} // namespace Korvel::Backend
