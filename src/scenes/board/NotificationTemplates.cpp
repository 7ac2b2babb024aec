/*
 * Sets up a pool of floating texts in four colours and the manager that shows them. Each pooled
 * node carries an outlined label and a component that shifts the label back onto the screen.
 */
#include "scenes/board/NotificationTemplates.h"

#include "framework/pool/Notification.h"
#include "framework/pool/PoolManager.h"
#include "scenes/theme/Theme.h"

namespace Korvel::Merge {

namespace {

using namespace Theme;

/// Slides a label sideways as far as it must to stay on the screen, since it may start over an outer column.
class KeptOnScreen : public Component {
    // The shift is worked out afresh from the parent's position, so it doesn't add up over frames.
    // With a canvas edge at 540 and a label 400 wide the limit is 540 - 16 - 200 = 324, and a
    // parent at 400 moves its label by -76. A label too wide for the screen would make the limit
    // negative, which std::clamp can't take, so it stops at 0 and the label is centred.
    void OnLateUpdate() override {
        const float limit = std::max(CanvasRect.Max.X - 16 - GetNode().Size().X / 2, 0.0f);
        const float x = GetNode().Parent()->Position().X;
        GetNode().SetAnchoredPosition({std::clamp(x, -limit, limit) - x, 0});
    }
};

// The name serves as the pool's key and as the node's name. The lambda copies it, because it
// outlives the reference passed in here.
PooledItemData Floating(const std::string& name, Color outline) {
    return {name, 1, [=](Node& parent) {
                Node& node = parent.AddChild(name);
                const Ref<Text> label = InlineLabel(node, "Label", {}, Outlined(48, outline), 900);
                label->GetNode().Add<KeptOnScreen>();
                return node.Add<Notification>({.Label = label});
            }};
}

} // namespace

Ref<NotificationManager> BuildNotificationManager(Node& parent) {
    Node& node = parent.AddChild("NotificationManager", Placement::Fill());
    node.Add<PoolManager>({.Items = {
                               Floating("RedNotification", Color::Hex(0xc8382b)),
                               Floating("WhiteNotification", Ink),
                               Floating("OrangeNotification", Color::Hex(0xd9770f)),
                               Floating("PurpleNotification", Color::Hex(0x7240b8)),
                           }});
    return node.Add<NotificationManager>({.Canvas = node});
}

} // namespace Korvel::Merge
