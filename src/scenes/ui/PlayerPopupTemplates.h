#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"
#include "ui/player/settings/SoundSwitches.h"

namespace Korvel::Merge {

class MergeItemInput;

/// For what players and the backend wrote, whose tags must show as they stand.
inline TextStyle Plain(TextStyle style) {
    style.Rich = false;
    return style;
}

/// Three rows of a column.
SoundSwitches BuildSoundSwitches(Node& column, float width);
/// Two lists side by side.
Ref<MergeItemInput> BuildMergeItemInput(Node& parent, std::string name, const Placement& placement);

/// With their manager.
void BuildInboxPopups(Node& parent);
void BuildProfilePopups(Node& parent);
void BuildSettingsPopups(Node& parent, Action resetMap);
/// The contact form, the request for a rating and the address that the desktop could not open.
void BuildFeedbackPopups(Node& parent);
/// For the loading scene, whose support dialog may need it too.
void BuildAddressPopup(Node& parent);
void BuildAdminPopups(Node& parent);

} // namespace Korvel::Merge
