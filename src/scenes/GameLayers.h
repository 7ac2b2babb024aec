#pragma once

#include "engine/scene/Node.h"

namespace Korvel::Merge {

/// The places of the game scene, from the back to the front. Each covers the canvas.
struct GameLayers {
    explicit GameLayers(Node& root);

    /// For what has no picture.
    Ref<Node> Managers;
    Ref<Node> Map;
    Ref<Node> MainMenu;
    Ref<Node> Board;
    Ref<Node> TopBar;
    /// From here on the layers lie above the board's hints and drags and the tutorials' overlay.
    Ref<Node> Dialogue;
    /// Floating texts over the board and the dialogues. A popup covers them, unless they are about one of its controls.
    Ref<Node> Notices;
    Ref<Node> Popups;
    /// Flying rewards and particles. It lets the pointer through, as the notices do.
    Ref<Node> Effects;
    /// The fade, the intro, the skip button, the loading overlay and the toast.
    Ref<Node> Overlays;
};

} // namespace Korvel::Merge
