/*
 * Builds a string-table key from a product, an identifier or an index, and looks the text up under
 * it. Texts that may be absent go through OptionalText, which gives an empty string; the others go
 * through GetText, where a gap counts as an error. Item keys share one form, made by ItemKey from
 * the chain's aliased identifier and the item's order. Nothing is kept between calls, so each one
 * reads the tables and aliases afresh.
 */
#include "widgets/texts/Localization.h"

#include "data/catalogues/UIDatas.h"
#include "engine/text/StringTables.h"
#include "framework/utilities/StringExtensions.h"

namespace Korvel::Merge::Localization {

namespace {

using StringExtensions::ToLowerInvariant;

std::string OptionalText(std::string_view table, std::string_view key) {
    return StringTables::Find(table, key).value_or("");
}

// Order 3 of a chain with the identifier Tools gives item_tools_03: the chain is lowercased and
// the order padded to two digits, so the table's keys must be written that way.
std::string ItemKey(const Product& item) {
    return FormatComposite("item_{0}_{1:D2}", ToLowerInvariant(GetID(item)), item.Order);
}

} // namespace

std::string GetText(std::string_view table, std::string_view key) {
    return StringTables::Get(table, key);
}

// Each mark falls back on its own to the default in NumberMarks, so a table may give one and leave
// out the other.
NumberMarks GetNumberMarks() {
    NumberMarks marks;
    marks.Decimal = StringTables::Find(COMMON, "Number/Decimal").value_or(marks.Decimal);
    marks.Group = StringTables::Find(COMMON, "Number/Group").value_or(marks.Group);
    return marks;
}

std::string GetID(const Product& item) {
    const std::string* alias = UIDataManager::Current().IDs.Find(item.ID);
    return alias ? *alias : item.ID;
}

std::string GetItemName(const Product& item) {
    return OptionalText(ITEMS, ItemKey(item) + "/Name");
}

// A missing name still gives the two tags, so the result is never empty.
std::string GetItemNameBold(const Product& item) {
    return "<b>" + GetItemName(item) + "</b>";
}

// The identifier is used as given, without the alias that GetID would apply.
std::string GetItemsName(const std::string& id) {
    return OptionalText(ITEMS, "item_" + ToLowerInvariant(id) + "/Name");
}

std::string GetSpawnedItemsLabel(const Product& item) {
    return OptionalText(ITEMS, ItemKey(item) + "/SpawnedItemsLabel");
}

std::string GetItemInfo(const Product& item) {
    return OptionalText(INFOS, ItemKey(item));
}

std::string GetItemSpawnerLabel(std::string_view text) {
    // An empty text would otherwise leave the label with a gap where its argument goes.
    return text.empty() ? std::string() : GetText(MERGING, "InfoBar/ItemSpawnerLabel", text);
}

std::string GetMapName(const std::string& mapId) {
    return GetText(MAPS, mapId + "/Name");
}

std::string GetAdvantage(const std::string& id) {
    return GetText(COMMON, "Advantage/" + id);
}

std::string GetCountry(const std::string& code) {
    return OptionalText(COUNTRIES, code);
}

std::string GetLocalNotificationTitle(const std::string& id, int index) {
    return GetText(NOTIFICATIONS, FormatComposite("{0}_{1}/Title", id, index));
}

std::string GetLocalNotificationMessage(const std::string& id, int index) {
    return GetText(NOTIFICATIONS, FormatComposite("{0}_{1}/Message", id, index));
}

std::string GetSpecifyNotificationDescription(const std::string& id) {
    return GetText(NOTIFICATIONS, id);
}

std::string GetSwitchButtonOnOffText(const std::string& id, bool isOn) {
    return GetText(UI_TEXT, id + (isOn ? "/On" : "/Off"));
}

std::string GetBoosterShopItemDescription(const std::string& id) {
    return GetText(UI_TEXT, "Store/Boosters/" + id + "/Description");
}

std::string GetBoosterShopSingleItemTitle(const std::string& id) {
    return GetText(UI_TEXT, "Store/Boosters/" + id + "/Title");
}

std::string GetMatchExecutorShopGroupTitle(const std::string& id) {
    return GetText(UI_TEXT, "Store/Boosters/Group/" + id + "/Title");
}

std::string GetBundleShopItemTitle(const std::string& id) {
    return GetText(UI_TEXT, "Store/Bundles/" + id + "/Title");
}

} // namespace Korvel::Merge::Localization
