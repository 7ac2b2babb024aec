/*
 * Sends alerts through one slot to the installed service, or to a dummy that writes them to the
 * debug log while there is none. An alert shown before Initialize is therefore logged, not an
 * error.
 */
#include "framework/services/AlertService.h"

#include "engine/core/Statics.h"
#include "framework/core/Debugger.h"
#include "framework/services/ServiceSlot.h"

namespace Korvel {

namespace {

Static<ServiceSlot<IAlertService, DummyAlert>> slot;

} // namespace

void AlertService::Initialize(Ref<IAlertService> service) {
    slot->Install(service);
}

void AlertService::Show(const std::string& message, const std::string& sprite) {
    slot->Current().Show(message, sprite);
}

void AlertService::Show(const std::string& message, AlertType type) {
    slot->Current().Show(message, type);
}

void DummyAlert::Show(const std::string& message, const std::string&) {
    Debugger::Log("Dummy Alert Show. Message: " + message);
}

void DummyAlert::Show(const std::string& message, AlertType type) {
    // The type picks the log level; Success has none of its own here and shares the plain one with
    // Info.
    switch (type) {
    case AlertType::Warning: return Debugger::LogWarning(message);
    case AlertType::Error: return Debugger::LogError(message);
    case AlertType::Info:
    case AlertType::Success: return Debugger::Log(message);
    }
}

void DummyAlert::Destruct() {
    Debugger::Log("Dummy Alert Destruct");
}

} // namespace Korvel
