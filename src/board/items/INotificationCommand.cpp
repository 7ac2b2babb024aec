/*
 * Holds an item's answers to a tap and the coloured texts that they show. Item runs its command
 * before the tap selects it, so IsSelected still tells the state from before the tap. That is why
 * the charging and wanted-item answers stay silent on the first tap and speak on the next, while
 * the answers for locked items ignore the selection.
 */
#include "board/items/INotificationCommand.h"

#include "board/items/Item.h"
#include "board/prices/ConsumerComponent.h"
#include "framework/audio/AudioService.h"
#include "framework/audio/AudioType.h"
#include "framework/serialization/EnumName.h"
#include "framework/services/NotificationService.h"
#include "framework/services/VibrationService.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

namespace {

// Ticks only on the tap that is about to select the item; further taps on a selected item give no
// tick.
void TickUnlessSelected(const Item& item) {
    if (!item.IsSelected())
        VibrationService::Current().Selection();
}

void SayLocked(const Item& item, const std::string& message) {
    AudioService::Current().PlayOneShot(EnumName(AudioType::TileLockAndUnlock));
    MergeNotificationService::ShowWhiteNotification(item.Position(), message);
}

void Refuse(const Item& item, const std::string& message) {
    AudioService::Current().PlayOneShot(EnumName(AudioType::BoardFull));
    MergeNotificationService::ShowRedNotification(item.Position(), message);
}

void Show(const char* templateName, Vector2 position, const std::string& message) {
    NotificationService::Show(message, templateName, position);
    VibrationService::Current().HeavyImpact();
}

} // namespace

void DefaultNotificationCommand::Execute(Item& item) {
    if (item.Locked())
        SayLocked(item, Localization::GetFloatingTextItemLocked());
    else
        TickUnlessSelected(item);
}

void DisabledItemObstacleNotificationCommand::Execute(Item& item) {
    TickUnlessSelected(item);
}

void LevelItemObstacleNotificationCommand::Execute(Item& item) {
    SayLocked(item, Localization::GetFloatingTextItemLevelLocked(_level));
}

// Needs three things at once: an item that consumes, a consumer that is locked, and an earlier tap
// that selected the item. Otherwise the tap passes without a word.
void CooldownObstacleNotificationCommand::Execute(Item& item) {
    const auto* priced = dynamic_cast<const IConsuming*>(&item);
    if (priced && priced->GetConsumer().Locked() && item.IsSelected())
        Refuse(item, Localization::GetFloatingTextItemCharging());
}

// The name is looked up once and kept as text, so the product need not outlive the command.
ItemObstacleNotificationCommand::ItemObstacleNotificationCommand(const Product& wanted)
    : _name(Localization::GetItemName(wanted)) {}

void ItemObstacleNotificationCommand::Execute(Item& item) {
    if (item.IsSelected())
        Refuse(item, Localization::GetNeed(_name));
}

void MergeNotificationService::ShowRedNotification(Vector2 position, const std::string& message) {
    Show("RedNotification", position, message);
}

// Placed by control and side instead of by a point, so it cannot go through Show and adds the
// vibration itself.
void MergeNotificationService::ShowRedNotification(const Node& control, const std::string& message, Side side) {
    NotificationService::ShowAbout(message, "RedNotification", control, side);
    VibrationService::Current().HeavyImpact();
}

void MergeNotificationService::ShowWhiteNotification(Vector2 position, const std::string& message) {
    Show("WhiteNotification", position, message);
}

void MergeNotificationService::ShowOrangeNotification(Vector2 position, const std::string& message) {
    Show("OrangeNotification", position, message);
}

void MergeNotificationService::ShowdPurpleNotification(Vector2 position, const std::string& message) {
    Show("PurpleNotification", position, message);
}

} // namespace Korvel::Merge
