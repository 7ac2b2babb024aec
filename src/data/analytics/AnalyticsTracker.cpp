/*
 * Keeps the installed hub in one static Ref and falls back on a tracker that does nothing, so
 * callers of Current() need no null check.
 */
#include "data/analytics/AnalyticsTracker.h"

#include "engine/core/Statics.h"

namespace Korvel::Merge {

namespace {

Static<Ref<AnalyticsTracker>> instance;
AnalyticsTracker nobody;

} // namespace

AnalyticsTracker& AnalyticsTracker::Current() {
    return *instance ? **instance : nobody;
}

bool AnalyticsTracker::IsInitialized() {
    return static_cast<bool>(*instance);
}

void AnalyticsTracker::Install(AnalyticsTracker& hub) {
    *instance = hub;
}

void AnalyticsTracker::Reset() {
    // The slot is emptied first, so a report made from within OnUninstalled is dropped.
    if (const Ref<AnalyticsTracker> hub = std::exchange(*instance, nullptr))
        hub->OnUninstalled();
}

} // namespace Korvel::Merge
