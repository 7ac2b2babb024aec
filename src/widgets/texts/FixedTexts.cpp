/*
 * Gives the interface's fixed texts a function each, so that callers need to know neither table
 * nor key. Nearly all are a single GetText call on one of three tables: UI_TEXT, MERGING or
 * COMMON. Nothing is kept here, so each call looks its text up again. Values for a text are passed
 * in the order of its placeholders, from {0} on; whoever changes a key or that order has to change
 * the texts of every language with it. Only the restored date is computed first, and only the
 * short time formats are gathered into a set.
 */
#include "widgets/texts/Localization.h"

#include "engine/device/Device.h"

namespace Korvel::Merge::Localization {

std::string GetClose() {
    return GetText(UI_TEXT, "Close");
}

std::string GetClaim() {
    return GetText(UI_TEXT, "Claim");
}

std::string GetFinished() {
    return GetText(UI_TEXT, "Finished");
}

std::string GetComingSoon() {
    return GetText(UI_TEXT, "ComingSoon");
}

std::string GetEnergyFull() {
    return GetText(UI_TEXT, "EnergyFull");
}

std::string GetGet() {
    return GetText(UI_TEXT, "Get");
}

std::string GetYes() {
    return GetText(UI_TEXT, "Yes");
}

std::string GetNo() {
    return GetText(UI_TEXT, "No");
}

// The key is spelled "Ok", unlike the function, so a case-sensitive search for one misses the
// other.
std::string GetOK() {
    return GetText(UI_TEXT, "Ok");
}

std::string GetUpdate() {
    return GetText(UI_TEXT, "Update");
}

std::string GetSkip() {
    return GetText(UI_TEXT, "Skip");
}

// Borrows the help text of the settings popup. A new wording there also changes every place that
// calls this.
std::string GetSupport() {
    return GetText(UI_TEXT, "Popup/Settings/Help");
}

// Lies in COMMON, unlike its neighbours.
std::string GetWaitingDot() {
    return GetText(COMMON, "WaitingDot");
}

std::string GetFree() {
    return GetText(UI_TEXT, "Free");
}

std::string GetEnded() {
    return GetText(UI_TEXT, "Ended");
}

std::string GetRetry() {
    return GetText(UI_TEXT, "Retry");
}

// This key and InfoBar/Remove lie in UI_TEXT, while the other InfoBar keys lie in MERGING, so the
// prefix does not tell the table.
std::string GetInfoBarSold() {
    return GetText(UI_TEXT, "InfoBar/Sold");
}

std::string GetInfoBarRemove() {
    return GetText(UI_TEXT, "InfoBar/Remove");
}

std::string GetPopupInfoProduces() {
    return GetText(UI_TEXT, "Popup/Info/Produces");
}

std::string GetPopupInfoMayContain() {
    return GetText(UI_TEXT, "Popup/Info/MayContain");
}

// The chance is passed on as it comes: 12.5 stays 12.5. Nothing is scaled or rounded here, so the
// caller settles the unit.
std::string GetPopupShopInfoItemChance(float chance) {
    return GetText(UI_TEXT, "Popup/ShopInfo/ItemChance", chance);
}

// One key serves every count, 0 and 1 included; no plural form is chosen here.
std::string GetPopupShopLeft(int count) {
    return GetText(UI_TEXT, "Popup/Shop/Left", count);
}

std::string GetPopupShopPurchaseCompleted() {
    return GetText(UI_TEXT, "Popup/ShopCompleted/PurchaseCompleted");
}

std::string GetPopupShopItemClaimed() {
    return GetText(UI_TEXT, "Popup/ShopCompleted/ItemClaimed");
}

// Only the number is passed, so a percent mark or a minus sign has to stand in the text itself.
std::string GetPopupOfferDiscount(int discount) {
    return GetText(UI_TEXT, "Popup/Offer/Discount", discount);
}

std::string GetPopupEventButton() {
    return GetText(UI_TEXT, "Popup/Event/Button");
}

std::string GetPopupEventRewardClaimed() {
    return GetText(UI_TEXT, "Popup/Event/RewardClaimed");
}

std::string GetPopupEventCompleted() {
    return GetText(UI_TEXT, "Popup/Event/Completed");
}

std::string GetPopupResetTitle() {
    return GetText(UI_TEXT, "Popup/Reset/Title");
}

std::string GetPopupResetDescription() {
    return GetText(UI_TEXT, "Popup/Reset/Description");
}

std::string GetErrorDescription() {
    return GetText(UI_TEXT, "Popup/Error/Description");
}

std::string GetConnectionStabilityDescription() {
    return GetText(UI_TEXT, "Popup/ConnectionStability/Description");
}

std::string GetBannedTitle() {
    return GetText(UI_TEXT, "Popup/Banned/Title");
}

std::string GetBannedDescription() {
    return GetText(UI_TEXT, "Popup/Banned/Description");
}

std::string GetMaintenanceTitle() {
    return GetText(UI_TEXT, "Popup/Maintenance/Title");
}

std::string GetMaintenanceDescription() {
    return GetText(UI_TEXT, "Popup/Maintenance/Description");
}

// Has its own title and description apart from the Maintenance pair, so a wording meant for both
// has to be changed in both.
std::string GetUserMaintenanceTitle() {
    return GetText(UI_TEXT, "Popup/UserMaintenance/Title");
}

std::string GetUserMaintenanceDescription() {
    return GetText(UI_TEXT, "Popup/UserMaintenance/Description");
}

std::string GetUserDeletedTitle() {
    return GetText(UI_TEXT, "Popup/UserDeleted/Title");
}

std::string GetUserDeletedDescription() {
    return GetText(UI_TEXT, "Popup/UserDeleted/Description");
}

std::string GetPopupUpdateTitle() {
    return GetText(UI_TEXT, "Popup/Update/Title");
}

std::string GetPopupUpdateDescription() {
    return GetText(UI_TEXT, "Popup/Update/Description");
}

std::string GetDiskFullTitle() {
    return GetText(UI_TEXT, "Popup/DiskFull/Title");
}

std::string GetDiskFullDescription() {
    return GetText(UI_TEXT, "Popup/DiskFull/Description");
}

std::string GetReadOnlyTitle() {
    return GetText(UI_TEXT, "Popup/ReadOnly/Title");
}

std::string GetReadOnlyDescription() {
    return GetText(UI_TEXT, "Popup/ReadOnly/Description");
}

std::string GetReplacedTitle() {
    return GetText(UI_TEXT, "Popup/Replaced/Title");
}

std::string GetReplacedDescription() {
    return GetText(UI_TEXT, "Popup/Replaced/Description");
}

std::string GetRestoredTitle() {
    return GetText(UI_TEXT, "Popup/Restored/Title");
}

// The offset is asked for the moment of the save and not for now, since summer time may make the
// two differ. The shift can also change the date: with an offset of two hours, 22:30 on 31
// December becomes 00:30 on 1 January. That is why all the parts are read from the local time,
// from {0} for the year to {4} for the minute.
std::string GetRestoredDescription(std::optional<DateTime> saved) {
    // The dated text has five places to fill, so an unknown time needs a key of its own.
    if (!saved)
        return GetText(UI_TEXT, "Popup/Restored/DescriptionUndated");
    // The date is stored in UTC, and the player reads it on the device's clock.
    const DateTime local = *saved + TimeSpan(Device::ZoneOffsetMilliseconds(saved->UnixMilliseconds()));
    // Each language puts the parts of the date in its own order and pads them as it writes them ({1:D2}).
    return GetText(UI_TEXT, "Popup/Restored/Description", local.Year(), local.Month(), local.Day(), local.Hour(),
                   local.Minute());
}

std::string GetGoToSettingsPopupHeader() {
    return GetText(UI_TEXT, "Popup/GoToSettings/Header");
}

std::string GetGoToSettingsPopupDescription() {
    return GetText(UI_TEXT, "Popup/GoToSettings/Description");
}

std::string GetGoToSettingsPopupButton() {
    return GetText(UI_TEXT, "Popup/GoToSettings/Button");
}

std::string GetPopupPushNotificationTitle() {
    return GetText(UI_TEXT, "Popup/PushNotification/Title");
}

std::string GetPopupPushNotificationDescription() {
    return GetText(UI_TEXT, "Popup/PushNotification/Description");
}

// From here to GetInfoBarItemUnlocking the texts come from MERGING.
std::string GetFloatingTextLucky() {
    return GetText(MERGING, "FloatingText/Lucky");
}

std::string GetFloatingTextLegendary() {
    return GetText(MERGING, "FloatingText/Legendary");
}

std::string GetFloatingTextItemCharging() {
    return GetText(MERGING, "FloatingText/ItemCharging");
}

std::string GetFloatingTextItemLocked() {
    return GetText(MERGING, "FloatingText/ItemLocked");
}

std::string GetFloatingTextItemLevelLocked(int level) {
    return GetText(MERGING, "FloatingText/ItemLevelLocked", level);
}

std::string GetFloatingTextAvailableLevel(int level) {
    return GetText(MERGING, "FloatingText/AvailableLevel", level);
}

std::string GetFloatingTextBoardFull() {
    return GetText(MERGING, "FloatingText/BoardFull");
}

std::string GetFloatingTextCantStored() {
    return GetText(MERGING, "FloatingText/CantStored");
}

std::string GetFloatingTextStorageFull() {
    return GetText(MERGING, "FloatingText/StorageFull");
}

std::string GetFloatingTextNewSticker() {
    return GetText(MERGING, "FloatingText/Sticker");
}

// The name is {0} and the amount {1}. GetItemCollect has it the other way round, with its number
// first.
std::string GetInfoBarUndoSelling(std::string_view name, int amount) {
    return GetText(MERGING, "InfoBar/UndoSelling", name, amount);
}

std::string GetNeed(std::string_view name) {
    return GetText(MERGING, "InfoBar/NeedTo", name);
}

std::string GetMergeToGetNextLevel() {
    return GetText(MERGING, "InfoBar/MergeToGetNextLevel");
}

std::string GetDragAndDrop(std::string_view name) {
    return GetText(MERGING, "InfoBar/DragAndDrop", name);
}

std::string GetInfoBarUnselect() {
    return GetText(MERGING, "InfoBar/Unselect");
}

std::string GetItemCollect(int count, std::string_view text) {
    return GetText(MERGING, "InfoBar/ItemCollect", count, text);
}

std::string GetItemAlreadyUnlocking() {
    return GetText(MERGING, "InfoBar/ItemAlreadyUnlocking");
}

std::string GetItemMaxLevel() {
    return GetText(MERGING, "InfoBar/ItemMaxLevel");
}

// Ends like the key of GetFloatingTextItemLocked but is a separate text, so changing one leaves
// the other as it is.
std::string GetItemLocked() {
    return GetText(MERGING, "InfoBar/ItemLocked");
}

std::string GetItemDuplicated() {
    return GetText(MERGING, "InfoBar/ItemDuplicated");
}

std::string GetItemLevelLocked(int level) {
    return GetText(MERGING, "InfoBar/ItemLevelLocked", level);
}

// The text is handed on without a look-up, so the caller has to bring it in the player's language.
std::string GetInfoBarItemUnlock(std::string_view text) {
    return GetText(MERGING, "InfoBar/ItemUnlock", text);
}

std::string GetInfoBarItemUnlocking(std::string_view text) {
    return GetText(MERGING, "InfoBar/ItemUnlocking", text);
}

// Takes whole percents. A share such as 0.4 has to become 40 before the call, because the
// conversion to int would cut it to 0.
std::string GetPercent(int percent) {
    return GetText(COMMON, "Percent", percent);
}

// Like the next four, it passes no number, because its result is a pattern for ShortTimeFormats
// and not a finished time.
std::string GetCommonShortTimeDay() {
    return GetText(COMMON, "ShortTimeDay");
}

std::string GetCommonShortTimeHour() {
    return GetText(COMMON, "ShortTimeHour");
}

std::string GetCommonShortTimeMinute() {
    return GetText(COMMON, "ShortTimeMinute");
}

std::string GetCommonShortTimeSecond() {
    return GetText(COMMON, "ShortTimeSecond");
}

std::string GetCommonShortTimeTwoUnits() {
    return GetText(COMMON, "ShortTimeTwoUnits");
}

// Makes five look-ups per call. The named members have to stay in the order in which
// ShortTimeFormats declares them, or C++ rejects the initialiser.
ShortTimeFormats GetShortTimeFormats() {
    return {.Day = GetCommonShortTimeDay(),
            .Hour = GetCommonShortTimeHour(),
            .Minute = GetCommonShortTimeMinute(),
            .Second = GetCommonShortTimeSecond(),
            .TwoUnits = GetCommonShortTimeTwoUnits()};
}

} // namespace Korvel::Merge::Localization
