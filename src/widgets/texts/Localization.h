#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/items/Product.h"
#include "data/settings/Language.h"
#include "engine/text/CompositeFormat.h"
#include "framework/time/DateTime.h"
#include "framework/time/ShortTimeFormats.h"

/// The one way to the game's texts: each accessor knows its table, its key and its arguments.
namespace Korvel::Merge::Localization {

inline constexpr char ITEMS[] = "Items";
inline constexpr char INFOS[] = "Infos";
inline constexpr char MERGING[] = "Merging";
inline constexpr char UI_TEXT[] = "UI Text";
inline constexpr char COMMON[] = "Common";
inline constexpr char MAPS[] = "Maps";
inline constexpr char NOTIFICATIONS[] = "Notifications";
inline constexpr char COUNTRIES[] = "Countries";

/// A missing entry is logged as an error, and reads as empty.
std::string GetText(std::string_view table, std::string_view key);

/// The decimal and grouping marks of the selected language.
NumberMarks GetNumberMarks();

/// Fills a text that the player reads, with the numbers written as the selected language writes them.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatComposite(GetNumberMarks(), format, arguments...);
}

template <class First, class... Rest>
std::string GetText(std::string_view table, std::string_view key, const First& first, const Rest&... rest) {
    return Format(GetText(table, key), first, rest...);
}

// Items. These texts are optional: one that is missing is empty.

/// The chain whose texts the item uses, which a theme can change.
std::string GetID(const Product& item);
std::string GetItemName(const Product& item);
std::string GetItemNameBold(const Product& item);
/// The name of a whole chain.
std::string GetItemsName(const std::string& id);
std::string GetSpawnedItemsLabel(const Product& item);
std::string GetItemInfo(const Product& item);
/// Empty for an empty text.
std::string GetItemSpawnerLabel(std::string_view text);

// Texts whose keys are built from an identifier.
std::string GetMapName(const std::string& mapId);
std::string GetAdvantage(const std::string& id);
/// Empty for a country that the table does not list.
std::string GetCountry(const std::string& code);
std::string GetLocalNotificationTitle(const std::string& id, int index);
std::string GetLocalNotificationMessage(const std::string& id, int index);
std::string GetSpecifyNotificationDescription(const std::string& id);
std::string GetSwitchButtonOnOffText(const std::string& id, bool isOn);
std::string GetBoosterShopItemDescription(const std::string& id);
std::string GetBoosterShopSingleItemTitle(const std::string& id);
std::string GetMatchExecutorShopGroupTitle(const std::string& id);
std::string GetBundleShopItemTitle(const std::string& id);

// Buttons and words.
std::string GetClose();
std::string GetClaim();
std::string GetFinished();
std::string GetComingSoon();
std::string GetEnergyFull();
std::string GetGet();
std::string GetYes();
std::string GetNo();
std::string GetOK();
std::string GetUpdate();
std::string GetSkip();
std::string GetSupport();
/// What a waiting caption adds, one to three times, as it waits.
std::string GetWaitingDot();
std::string GetFree();
std::string GetEnded();
std::string GetRetry();

// The info bar and the item information.
std::string GetInfoBarSold();
std::string GetInfoBarRemove();
std::string GetPopupInfoProduces();
std::string GetPopupInfoMayContain();
std::string GetPopupShopInfoItemChance(float chance);

// The shop, offers and events.
std::string GetPopupShopLeft(int count);
std::string GetPopupShopPurchaseCompleted();
std::string GetPopupShopItemClaimed();
std::string GetPopupOfferDiscount(int discount);
std::string GetPopupEventButton();
std::string GetPopupEventRewardClaimed();
std::string GetPopupEventCompleted();

// Dialogs.
std::string GetPopupResetTitle();
std::string GetPopupResetDescription();
std::string GetErrorDescription();
std::string GetConnectionStabilityDescription();
std::string GetBannedTitle();
std::string GetBannedDescription();
std::string GetMaintenanceTitle();
std::string GetMaintenanceDescription();
std::string GetUserMaintenanceTitle();
std::string GetUserMaintenanceDescription();
std::string GetUserDeletedTitle();
std::string GetUserDeletedDescription();
std::string GetPopupUpdateTitle();
std::string GetPopupUpdateDescription();
std::string GetDiskFullTitle();
std::string GetDiskFullDescription();
std::string GetReadOnlyTitle();
std::string GetReadOnlyDescription();
std::string GetReplacedTitle();
std::string GetReplacedDescription();
std::string GetRestoredTitle();
/// Says when the save was made, unless `saved` is empty. It is in UTC, and the text gives it on the player's clock.
std::string GetRestoredDescription(std::optional<DateTime> saved);
std::string GetGoToSettingsPopupHeader();
std::string GetGoToSettingsPopupDescription();
std::string GetGoToSettingsPopupButton();
std::string GetPopupPushNotificationTitle();
std::string GetPopupPushNotificationDescription();

// Texts that float over the board.
std::string GetFloatingTextLucky();
std::string GetFloatingTextLegendary();
std::string GetFloatingTextItemCharging();
std::string GetFloatingTextItemLocked();
std::string GetFloatingTextItemLevelLocked(int level);
std::string GetFloatingTextAvailableLevel(int level);
std::string GetFloatingTextBoardFull();
std::string GetFloatingTextCantStored();
std::string GetFloatingTextStorageFull();
std::string GetFloatingTextNewSticker();

// The lines of the info bar.
std::string GetInfoBarUndoSelling(std::string_view name, int amount);
std::string GetNeed(std::string_view name);
std::string GetMergeToGetNextLevel();
std::string GetDragAndDrop(std::string_view name);
std::string GetInfoBarUnselect();
std::string GetItemCollect(int count, std::string_view text);
std::string GetItemAlreadyUnlocking();
std::string GetItemMaxLevel();
std::string GetItemLocked();
std::string GetItemDuplicated();
std::string GetItemLevelLocked(int level);
std::string GetInfoBarItemUnlock(std::string_view text);
std::string GetInfoBarItemUnlocking(std::string_view text);

// Units. Each of the four times is a format that takes the number.
std::string GetPercent(int percent);
std::string GetCommonShortTimeDay();
std::string GetCommonShortTimeHour();
std::string GetCommonShortTimeMinute();
std::string GetCommonShortTimeSecond();
/// Takes two of the times above, the larger first.
std::string GetCommonShortTimeTwoUnits();
/// All of them, for the game's clock.
ShortTimeFormats GetShortTimeFormats();

} // namespace Korvel::Merge::Localization
