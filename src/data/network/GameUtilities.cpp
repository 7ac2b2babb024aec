/*
 * Keeps the sign-in identifier as one member of a small JSON document in Storage.
 */
#include "data/network/GameUtilities.h"

#include "engine/device/Device.h"
#include "framework/io/Storage.h"
#include "framework/json/JsonEditableData.h"
#include "framework/json/JsonText.h"

namespace Korvel::Merge::GameUtilities {

namespace {

constexpr char Key[] = "MergeKeySettings";
constexpr char Member[] = "deviceId";

} // namespace

std::string GetDeviceID() {
    try {
        // A missing member and unreadable JSON both end as an empty string, which
        // PlayFabNetwork::GetDeviceID takes as the sign to call SetRandomDeviceID.
        return JsonEditableData(Storage::GetValue(Key)).GetString(Member).value_or("");
    } catch (const JsonError&) {
        // The platform gives the same identifier again, so a damaged file costs nothing.
        return {};
    }
}

void SetDeviceID(const std::string& id) {
    // The document is built afresh, so no member of an earlier one is carried over.
    Storage::SetValue(Key, JsonEditableData().AddString(Member, id).JSON());
}

std::string SetRandomDeviceID() {
    const std::string id = Device::SecureIdentifier();
    SetDeviceID(id);
    return id;
}

} // namespace Korvel::Merge::GameUtilities
