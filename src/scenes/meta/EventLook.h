#pragma once

#include <string>

#include "scenes/theme/Theme.h"

namespace Korvel::Merge {

/// What tells one event from another.
struct EventLook {
    std::string Name;
    /// A character.
    std::string Host;
    Sprite Icon;
    Color Tint;
    /// The picture of the first line of its help.
    Sprite Task;

    std::string Key(const std::string& part) const { return "Event/" + Name + "/" + part; }
};

Ref<Component> BuildBoardEventPopupItem(Node& parent, const EventLook& look);
Ref<Component> BuildVIPEventPopupItem(Node& parent, const EventLook& look);
Ref<Component> BuildEventHelp(Node& parent, const EventLook& look);

} // namespace Korvel::Merge
