#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Korvel {

enum class AlertType { Warning, Error, Info, Success };

/// Shows a toast with an icon.
class IAlertService {
public:
    virtual ~IAlertService() = default;

    virtual void Show(const std::string& message, const std::string& sprite) = 0;
    virtual void Show(const std::string& message, AlertType type) = 0;
};

/// Logs the alerts.
class DummyAlert final : public IAlertService, public Object {
public:
    void Show(const std::string& message, const std::string& sprite) override;
    void Show(const std::string& message, AlertType type) override;
    void Destruct();
};

/// The locator of the alert toast.
namespace AlertService {

/// Null is ignored.
void Initialize(Ref<IAlertService> service);
void Show(const std::string& message, const std::string& sprite);
void Show(const std::string& message, AlertType type);

} // namespace AlertService

} // namespace Korvel
