/*
 * Renews an offer from the store's data once its time has run out. Initialize leaves a running
 * offer alone; otherwise it finds the entry that bears the offer's name and copies it over this
 * object, or disables the offer if there is none to use. The setters save at once, so the stored
 * state follows each change.
 */
#include "data/offers/BaseOfferData.h"

#include "data/catalogues/ShortKeys.h"
#include "data/config/DataService.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/Checks.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

const FieldTable& BaseOfferData::Fields() const {
    static const FieldTable table(OfferData::Fields(), {{"CreatedTime", &BaseOfferData::CreatedTime},
                                                        Field("Product", &BaseOfferData::Product).UnsetIfEmpty(),
                                                        {"Activated", &BaseOfferData::_activated},
                                                        {"Showed", &BaseOfferData::_showed}});
    return table;
}

// Stops at the first product whose ID is this offer's name. The entries use short keys, so the key
// has to be translated before the lookup.
std::optional<std::pair<std::string, JsonData>> BaseOfferData::GetData() const {
    const JsonData offers = DataService::Current().GetStores().GetData("Offers").value_or(JsonData());
    for (const std::string& product : offers.Keys()) {
        const auto entry = offers.GetData(product);
        if (entry && entry->GetString(ShortKeysManager::ToShort("ID")) == GetOfferName())
            return std::pair(product, *entry);
    }
    return std::nullopt;
}

void BaseOfferData::Initialize() {
    // An offer that was never created has no CreatedTime and thus 0 seconds left, so it is set up
    // like one that has run out.
    if (GetRemainingSeconds() > 0)
        return;

    const auto data = GetData();
    // An entry without Left is treated like a missing one. A Left of 0 is a value and passes.
    if (!data || !data->second.GetInt("Left")) {
        Enabled = false;
        Save();
        return;
    }
    const auto& [product, entry] = *data;
    TempOfferData offer;
    // Set before Populate, so it is only a default that the entry can override.
    offer.Enabled = true;
    CacheSystem::Serializer().Populate(entry.JSON(), offer);

    // Copied first, so that the time, product and flag set below are the ones that remain.
    CopyFrom(*this, offer);
    CreatedTime = DateTimeParser::To(TimerController::Now());
    Product = product;
    _activated = false;
    // Runs before the save, so that what it changes in the offer is stored as well.
    OnInitialized();
    Save();
}

void BaseOfferData::Validate() const {
    Serialization::Checks::DateOrEmpty("CreatedTime", CreatedTime);
    Serialization::Checks::NotNegative("Left", Left());
}

// The midnight after creation, not 24 hours later: created on the 5th at 18:00, it ends on the 6th
// at 00:00.
DateTime BaseOfferData::GetEndTime() const {
    return CreatedTime.empty() ? DateTime() : DateTimeParser::From(CreatedTime).AddDays(1).Date();
}

float BaseOfferData::GetRemainingSeconds() const {
    return CreatedTime.empty() ? 0 : TimerController::GetRemainingSeconds(DateTimeParser::From(CreatedTime), 1);
}

void BaseOfferData::SetActivated(bool activated) {
    _activated = activated;
    Save();
}

void BaseOfferData::SetLeft(int left) {
    OfferData::SetLeft(left);
    Save();
}

void BaseOfferData::Save() const {
    CacheSystem::Save(*this);
}

void LoggedInOfferData::OnShowed() {
    // Writes to the store only if the flag was set, so repeated calls cost nothing more.
    if (std::exchange(_showed, false))
        Save();
}

// Asking changes the answer: each call flips the flag, saves it and returns the old value.
// Starting from false, the calls give false, true, false, so ask once per occasion.
bool ShortageOfferData::IsShowed() {
    const bool isDue = std::exchange(_showed, !_showed);
    Save();
    return isDue;
}

} // namespace Korvel::Merge
