#pragma once

#include "data/network/Network.h"
#include "engine/scene/Templates.h"

namespace Korvel::Merge {

/// Makes the one backend client and keeps it across scene loads. The first scene adds it, on a node of its own, before
/// anything that uses it.
class NetworkManager : public BaseComponent {
public:
    struct Wiring {
        Template<Network> Client;
    };
    /// With the client of the real backend.
    NetworkManager();
    explicit NetworkManager(Wiring wiring) : _client(std::move(wiring.Client)) {}

    /// Null until a holder has been created.
    static Ref<INetwork> Current();
    static bool IsInitialized();
    static bool IsConnected();
    static void Initialize();

private:
    void OnCreated() override;

    Template<Network> _client;
};

} // namespace Korvel::Merge
