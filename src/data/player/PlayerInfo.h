#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/counters/Subscriber.h"
#include "framework/serialization/Record.h"
#include "framework/time/DateTime.h"

namespace Korvel::Merge {

enum class AuthenticationType { Guest, Facebook, Apple };

/// The key by which the backend knows the sender of an event.
struct Entity : Record {
    const FieldTable& Fields() const override;

    std::string Id;
    std::string Type;
};

/// How the player appears to others. Its message is a handle to itself.
class PlayerProfile : public Object, public SubscriberGeneric<Ref<PlayerProfile>> {
public:
    static constexpr char NoAvatar[] = "0";

    const std::string& DisplayName() const { return _displayName; }
    void SetDisplayName(const std::string& name);
    const std::string& Avatar() const { return _avatar; }
    void SetAvatar(const std::string& avatar);

private:
    std::string _displayName;
    std::string _avatar = NoAvatar;
};

/// What the sign-in says of the player.
struct PlayerInfo {
    std::string ID;
    PlayerProfile Profile;
    bool IsNewPlayer = false;
    /// Whole days from the account's creation to the previous sign-in.
    int ElapsedDays = 0;
    AuthenticationType Type = AuthenticationType::Guest;
    DateTime Created;
    DateTime LastLogin;
    TimeSpan Elapsed;
    std::optional<Merge::Entity> Entity;
    bool IsAdmin = false;
    bool IsTester = false;
    std::string Segments;
    int Version = 0;
    std::optional<std::string> Language = "en";
    std::optional<std::string> Purchases;
    bool ForceDeleted = false;
    bool IsMaintenance = false;
    bool ForceUpdated = false;
    /// The DataVersion of an account whose version the backend cannot read. No count of saves is 0.
    static constexpr std::uint32_t NoDataVersion = 0;

    /// The backend's count of changes to the player's data, which decides between download and upload at start-up.
    std::uint32_t DataVersion = NoDataVersion;
    std::optional<std::string> CountryCode;
    /// The visual theme.
    std::optional<std::string> View;
    bool IsPurchased = false;
    /// What the store has booked for the player, in hundredths, as of the sign-in and this run's purchases.
    std::int64_t ValueToDate = 0;
    std::string PlayerProfileJSON;
};

} // namespace Korvel::Merge
