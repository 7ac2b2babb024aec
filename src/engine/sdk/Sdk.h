#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Callback.h"

/// Where the outside services are plugged in. The host installs one object for each interface in this folder, and the
/// game asks for it by that interface: `Sdk::Get<IBackendClient>()`.
namespace Korvel::Engine::Sdk {

std::shared_ptr<void>& Slot(const std::type_info& service);
[[noreturn]] void ThrowNotInstalled(const std::type_info& service);

template <class Service>
void Install(std::shared_ptr<std::type_identity_t<Service>> service) {
    Slot(typeid(Service)) = std::move(service);
}

/// Null if the host has installed none.
template <class Service>
Service* Find() {
    return static_cast<Service*>(Slot(typeid(Service)).get());
}

template <class Service>
Service& Get() {
    if (Service* service = Find<Service>())
        return *service;
    ThrowNotInstalled(typeid(Service));
}

/// For a stand-in: runs the answer in the next frame, where a real service's would arrive.
void AnswerLater(Action answer);

} // namespace Korvel::Engine::Sdk
