#pragma once

#include <vector>

#include "scenes/widgets/PopupFrame.h"
#include "widgets/popups/BaseEventHelpedPopupItem.h"
#include "widgets/popups/CommonPopups.h"
#include "widgets/popups/DialoguePopup.h"

namespace Korvel::Merge {

Ref<DialoguePopup> BuildDialoguePopup(Node& parent);
Ref<CommonPopup> BuildCommonPopup(Node& parent);
Ref<ConnectionLostPopup> BuildConnectionLostPopup(Node& parent);
Ref<GameCompletedPopup> BuildGameCompletedPopup(Node& parent);
Ref<HowToPlayPopup> BuildHowToPlayPopup(Node& parent);
Ref<NoVideosPopup> BuildNoVideosPopup(Node& parent);
Ref<TrackingPopup> BuildTrackingPopup(Node& parent);
/// All of the above.
void BuildCommonDialogs(Node& parent);

/// One line of an explanation: a picture beside an entry of the interface texts.
struct HelpStep {
    Sprite Picture;
    std::string Key;
};

/// Covers `parent`, which should cover the screen.
Ref<BaseEventHelpedPopupItem> BuildHelpPanel(Node& parent, std::string titleKey, const std::vector<HelpStep>& steps);

} // namespace Korvel::Merge
