#pragma once

namespace Korvel {

/// The keys of the preference store that hold plain values and not records. Whoever reads or writes one names it from
/// here.
namespace PlayerPrefsKey {

inline constexpr char LastTime[] = "LastTime";
inline constexpr char IntroCompleted[] = "IntroCompleted";
inline constexpr char DataVersion[] = "DataVersion";
/// Kept while saves are on their way to the backend: the highest data version that they can bring it to, as each
/// raises it by one. The backend may have stored some of them without the device hearing of it, and then holds a newer
/// version of the device's game.
inline constexpr char SavingTo[] = "SavingTo";
inline constexpr char PushNotification[] = "PushNotification";
inline constexpr char PFDatas[] = "PFDatas";
inline constexpr char PFMessages[] = "PFMessages";
/// The keys of the records of the game that the device held at its last commit, separated by commas. One that has gone
/// since was lost, unlike one that the game has never made.
inline constexpr char HeldRecords[] = "HeldRecords";
/// Set when the device's game has been replaced by the backend's last save, until the player has been told: the date
/// of that save, or an empty text when it is not known.
inline constexpr char RestoredSave[] = "RestoredSave";
/// Set when the store's file could not be written and a new one has taken its place, until the player has been told:
/// the name under which the damaged file has been kept.
inline constexpr char ReplacedStore[] = "ReplacedStore";

} // namespace PlayerPrefsKey

} // namespace Korvel
