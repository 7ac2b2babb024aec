/*
 * Picks the popup type for each kind of quest, and lets a side quest run an extra command of its
 * own when it is made visible.
 */
#include "meta/maps/quests/MapQuest.h"

#include "meta/maps/popups/QuestPopups.h"
#include "meta/maps/quests/MapQuestCommand.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

Ref<BaseQuestPopup> MapQuest::FindPopup() const {
    return PopupService::GetPopup<QuestPopup>();
}

Ref<BaseQuestPopup> ExtraQuest::FindPopup() const {
    return PopupService::GetPopup<ExtraQuestPopup>();
}

void ExtraQuest::ExecuteFirstCommand(bool immediately) {
    // The exchange empties the field before the command runs, so later calls find null and do
    // nothing.
    if (const Ref<MapQuestCommand> command = std::exchange(_firstCommand, nullptr))
        command->Execute(*this, immediately);
}

void ExtraQuest::ChangeVisibility(bool visible, bool immediately, Action started, Action completed) {
    // Hiding leaves the first command unspent for the next time the quest is shown.
    if (visible)
        ExecuteFirstCommand(immediately);
    BaseMapQuest::ChangeVisibility(visible, immediately, std::move(started), std::move(completed));
}

} // namespace Korvel::Merge
