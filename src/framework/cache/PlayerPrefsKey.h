#pragma once

namespace Korvel {

/// The keys of the preference store that hold plain values and not records. Whoever reads or writes one names it from
/// here.
namespace PlayerPrefsKey {

inline constexpr char LastTime[] = "LastTime";
inline constexpr char IntroCompleted[] = "IntroCompleted";
inline constexpr char DataVersion[] = "DataVersion";
inline constexpr char PushNotification[] = "PushNotification";
inline constexpr char PFDatas[] = "PFDatas";
inline constexpr char PFMessages[] = "PFMessages";

} // namespace PlayerPrefsKey

} // namespace Korvel
