#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Korvel::Engine {
class Node;
}

namespace Korvel {

/// Shows a short text that floats up from a point of the canvas. The template decides how it looks.
/// Where a text about a control shows: above it, or below it, drifting up to no nearer than above.
enum class Side { Above, Below };

class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void Show(const std::string& message, const std::string& templateName, Vector2 position) = 0;
    /// With the text that the template already has.
    virtual void Show(const std::string& templateName, Vector2 position) = 0;
    /// A text about a control: it floats up from just above the control, clear of it, and over whatever the control
    /// lies on, such as a popup.
    virtual void ShowAbout(const std::string& message, const std::string& templateName, const Node& control,
                           Side side) = 0;
};

/// Logs the notifications.
class DummyNotificationService final : public INotificationService, public Object {
public:
    void Show(const std::string& message, const std::string& templateName, Vector2 position) override;
    void Show(const std::string& templateName, Vector2 position) override;
    void ShowAbout(const std::string& message, const std::string& templateName, const Node& control,
                   Side side) override;
};

/// The locator of the floating notifications.
namespace NotificationService {

/// Null is ignored.
void Initialize(Ref<INotificationService> service);
void Show(const std::string& message, const std::string& templateName, Vector2 position);
void Show(const std::string& templateName, Vector2 position);
void ShowAbout(const std::string& message, const std::string& templateName, const Node& control,
               Side side = Side::Above);

} // namespace NotificationService

} // namespace Korvel
