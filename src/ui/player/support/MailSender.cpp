/*
 * Composes a mailto link and gives it to AddressPopup, together with the bare address. Send looks
 * the address up anew, builds the subject from the message type and the body from a report on the
 * device, and escapes both. GetID supplies the report's player identifier from the first source
 * that has one: the player data, the cached preferences, then the device.
 */
#include "ui/player/support/MailSender.h"

#include <cctype>
#include <fmt/format.h>

#include "data/config/DataService.h"
#include "data/config/Table.h"
#include "data/network/GameUtilities.h"
#include "data/network/PlayerPrefsData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonEditableData.h"
#include "ui/player/support/AddressPopup.h"
#include "widgets/popups/PopupService.h"

namespace Korvel::Merge {

namespace {

/// From the backend's settings, or before they have arrived from those that ship with the game, because help is needed
/// most when something has gone wrong.
std::string SupportAddress() {
    const JsonData settings = DataService::IsInitialized() ? DataService::Current().GetSettings()
                                                           : JsonEditableData(ReadShippedTable(Table::Settings));
    // A missing setting becomes an empty address, on which Send returns without opening anything.
    return settings.GetString("Support").value_or("");
}

std::string DeviceReport() {
    return fmt::format("Please, don't change the following text...\n"
                       "User ID: {}\nDevice: {}, {}\nOS: {}\nSystem Memory: {}\nApp Name: Velmora\nApp Version: {}",
                       MailSender::GetID(), Device::Name(), Device::Model(), Device::OperatingSystem(),
                       Device::MemoryMegabytes(), Application::Version());
}

} // namespace

void MailSender::Initialize() {
    // Removing the handler first keeps it subscribed once however often this is called; otherwise
    // one request would open several mails.
    PopupService::SupportRequested().Unsubscribe(&Send);
    PopupService::SupportRequested().Subscribe(&Send);
}

void MailSender::Send(const std::string& messageType) {
    const std::string address = SupportAddress();
    if (address.empty())
        return;
    const std::string roomToWrite(9, '\n');
    // The type goes between brackets, so "[Support]" becomes %5BSupport%5D. Without the escaping,
    // a space, a line break or an & in the texts would break up the link.
    AddressPopup::Open(fmt::format("mailto:{}?subject={}&body={}", address, EscapeURL("Velmora [" + messageType + "]"),
                                   EscapeURL(roomToWrite + DeviceReport())),
                       address);
}

std::string MailSender::EscapeURL(std::string_view text) {
    std::string escaped;
    // Read as unsigned, since std::isalnum is undefined for most negative values. Text beyond
    // ASCII is escaped byte by byte: é in UTF-8 becomes %C3%A9.
    for (const unsigned char byte : text) {
        if (byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.'))
            escaped += static_cast<char>(byte);
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string MailSender::GetID() {
    std::string id = PlayerData::Info().ID;
    if (id.empty() && CacheSystem::HasData<PlayerPrefsData>())
        id = CacheSystem::Read<PlayerPrefsData>()->ID;
    // The device identifier is the sign-in credential. Its first characters are enough for support to find the account.
    return id.empty() ? GameUtilities::GetDeviceID().substr(0, 8) : id;
}

} // namespace Korvel::Merge
