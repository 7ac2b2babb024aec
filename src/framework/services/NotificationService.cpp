/*
 * Passes notifications through one slot to the installed service, or to a dummy that logs them
 * until Initialize has supplied one. The slot is looked up on each call, so a service installed
 * later takes over from the next notification on.
 */
#include "framework/services/NotificationService.h"

#include "engine/core/Statics.h"
#include "framework/core/Debugger.h"
#include "framework/services/ServiceSlot.h"

namespace Korvel {

namespace {

Static<ServiceSlot<INotificationService, DummyNotificationService>> slot;

} // namespace

void NotificationService::Initialize(Ref<INotificationService> service) {
    slot->Install(service);
}

void NotificationService::Show(const std::string& message, const std::string& templateName, Vector2 position) {
    slot->Current().Show(message, templateName, position);
}

// The only string here is the template's name, not a message.
void NotificationService::Show(const std::string& templateName, Vector2 position) {
    slot->Current().Show(templateName, position);
}

void NotificationService::ShowAbout(const std::string& message, const std::string& templateName, const Node& control,
                                    Side side) {
    slot->Current().ShowAbout(message, templateName, control, side);
}

void DummyNotificationService::Show(const std::string& message, const std::string& templateName, Vector2) {
    Debugger::Log("Dummy Notification Show. Message: " + message + " PrefabName: " + templateName);
}

void DummyNotificationService::Show(const std::string& templateName, Vector2) {
    Debugger::Log("Dummy Notification Show. PrefabName: " + templateName);
}

void DummyNotificationService::ShowAbout(const std::string& message, const std::string& templateName, const Node&,
                                         Side) {
    // The log has no use for the control or the side. The empty position only selects the overload
    // with a message, which ignores it.
    Show(message, templateName, {});
}

} // namespace Korvel
