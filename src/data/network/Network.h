#pragma once

#include "data/network/INetwork.h"
#include "framework/core/BaseComponent.h"

namespace Korvel::Merge {

/// A backend client that lives in the scene, which gives it routines and a clock.
class Network : public BaseComponent, public INetwork {
protected:
    virtual void OnAuthenticated(const AuthenticationData& result) { Authenticated.Raise(result); }
};

} // namespace Korvel::Merge
